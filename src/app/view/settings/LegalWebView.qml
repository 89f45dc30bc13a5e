// SPDX-License-Identifier: MIT
import QtQuick
import QtWebView

// The web view of a legal page. KeptWebView creates it by its address once
// the web engine is ready; no page names it as a type, so that compiling a
// page never loads the engine.
WebView {
    // A navigation started (started), or it ended: succeeded or not (stopped
    // or failed). A failed one ends too: the view then shows its own error
    // page, and the page must not wait for it for ever.
    signal loadingReported(bool started, bool succeeded)

    anchors.fill: parent
    onLoadingChanged: request => loadingReported(request.status === WebView.LoadStartedStatus,
                                                 request.status === WebView.LoadSucceededStatus)
}

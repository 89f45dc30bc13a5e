// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

class QQmlEngine;

namespace numbrix::host {

// Where the pieces of a web view inside the window would be. They come in
// separate packages (Qt WebView's QML module, its backend plugin, and for the
// web-engine backend Qt WebEngine's QML module and its helper process), so an
// installation may have some and not others. Each missing piece has its own
// way of failing: no QML module, an error; no backend plugin, a view that
// never loads anything; no QtWebEngine module, a crash inside QtWebView; no
// helper process, the engine ending the program. So all are looked for
// before the engine is started.
struct WebViewInstallation {
    QStringList qmlImportPaths;  // the QML engine's, "qrc:" ones as resource paths
    QStringList pluginPaths;     // Qt's library paths, where "webview/" lies
    // Where the web engine looks for its helper process, in its order.
    QStringList helperProcessCandidates;
};

// The installation as this process sees it: `engine`'s import paths, Qt's
// plugin paths and the web engine's helper-process rules.
WebViewInstallation findWebViewInstallation(const QQmlEngine& engine);

// An empty text when every piece is there; else the first piece missing, as
// a short phrase for the diagnostic output.
QString missingWebViewPiece(const WebViewInstallation& installation);

}  // namespace numbrix::host

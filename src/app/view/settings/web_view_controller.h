// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class QQuickItem;

namespace numbrix {

// What a web view reports about its navigation.
enum class WebLoadingState { None, Loading, NavigationCompleted };

// One legal page's web view, created with the page and released with it
// (destroying the controller removes the native view). Every answer comes
// later, on the UI thread, and never after the controller is destroyed.
class WebViewController {
public:
    // An empty text on success, else the error's text.
    using Answer = std::function<void(const QString& error)>;
    using LoadingListener = std::function<void(WebLoadingState state)>;

    virtual ~WebViewController() = default;

    // Starts the web engine if need be and creates the native view.
    virtual void initialize(Answer done) = 0;
    virtual bool isInitialized() const = 0;
    // Asks the view to navigate to `url`; answers once the request is taken.
    virtual void loadUrl(const QUrl& url, Answer accepted) = 0;
    // `listener` hears every later loading state.
    virtual void subscribe(LoadingListener listener) = 0;
    // `failed` hears, once, that the view can show nothing any more: the web
    // engine's page process could not start, or it ended.
    virtual void watchFailure(Answer failed) = 0;
};

// Makes the web view controller of a page whose view fills `container`.
using WebViewControllerFactory =
    std::function<std::unique_ptr<WebViewController>(QQuickItem* container)>;

// The factory the pages use: QtWebView's unless a test installed another
// (an empty factory puts QtWebView's back).
std::unique_ptr<WebViewController> makeWebViewController(QQuickItem* container);
void installWebViewControllerFactory(WebViewControllerFactory factory);

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include <optional>

#include "app/view/settings/web_view_controller.h"

namespace numbrix {

// A legal page's web view through QtWebView. The view is LegalWebView.qml,
// created by its address once the host has made the web engine ready
// (WebViewSupport::prepare, what Host.prepareWebView() calls): no page
// names it as a type, so compiling a page never loads the engine.
class QtWebViewController final : public QObject, public WebViewController {
    Q_OBJECT

public:
    explicit QtWebViewController(QQuickItem* container);
    ~QtWebViewController() override;

    // Waits for the page's next frame, so the page is on screen before the
    // engine's start holds up the UI thread, then starts the engine and
    // creates the view.
    void initialize(Answer done) override;
    bool isInitialized() const override { return !view_.isNull(); }
    void loadUrl(const QUrl& url, Answer accepted) override;
    void subscribe(LoadingListener listener) override;

private slots:
    void loadingReported(bool started);

private:
    void createViewOnce();
    QString createView();

    QPointer<QQuickItem> container_;
    QPointer<QQuickItem> view_;
    Answer initializeDone_;
    QMetaObject::Connection frameShown_;
    LoadingListener listener_;
    // A state reported before anyone subscribed.
    std::optional<WebLoadingState> unheard_;
};

}  // namespace numbrix

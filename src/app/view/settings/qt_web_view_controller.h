// SPDX-License-Identifier: MIT
#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <optional>

#include "app/view/settings/kept_web_view.h"
#include "app/view/settings/web_view_controller.h"

namespace numbrix {

// A legal page's web view through QtWebView: the view KeptWebView kept from
// an earlier page, or a new LegalWebView.qml (KeptWebView::makeView). When
// the page goes, the view is handed back to be kept, unless its page process
// ended.
class QtWebViewController final : public QObject, public WebViewController {
    Q_OBJECT

public:
    explicit QtWebViewController(QQuickItem* container);
    ~QtWebViewController() override;

    // Where no web page can be shown here, answers so at once. A kept view
    // fills the page before its first frame; a new one is made after that
    // frame, so the page is on screen before the engine's start holds up the
    // UI thread.
    void initialize(Answer done) override;
    bool isInitialized() const override { return !view_.isNull(); }
    // The page the kept view shows already, or is loading, is not loaded
    // again.
    void loadUrl(const QUrl& url, Answer accepted) override;
    void subscribe(LoadingListener listener) override;
    void watchFailure(Answer failed) override;

private slots:
    void loadingReported(bool started, bool succeeded);
    void pageProcessEnded();

private:
    void makeViewOnce();
    void adopt(QQuickItem* view);
    void report(WebLoadingState state);
    KeptWebView* keeper() const;

    QPointer<QQuickItem> container_;
    // The page's window, where its view is kept when the page goes.
    QPointer<QQuickWindow> window_;
    QPointer<QQuickItem> view_;
    QUrl address_;
    KeptWebView::Progress progress_ = KeptWebView::Progress::Nothing;
    bool pageProcessEnded_ = false;
    // The keeper, told that this page holds a view (set once it is).
    QPointer<KeptWebView> views_;
    Answer initializeDone_;
    QMetaObject::Connection frameShown_;
    LoadingListener listener_;
    Answer failed_;
    // A state reported before anyone subscribed.
    std::optional<WebLoadingState> unheard_;
};

}  // namespace numbrix

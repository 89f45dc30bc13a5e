// SPDX-License-Identifier: MIT
#include "app/view/settings/qt_web_view_controller.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

#include "app/core/host_services.h"
#include "app/view/settings/page_process_watch.h"

namespace numbrix {
namespace {

// How long to wait for the page's frame before starting anyway (a window
// that is not exposed draws no frames).
constexpr int kFrameWaitMs = 250;

}  // namespace

QtWebViewController::QtWebViewController(QQuickItem* container) : container_(container) {}

// Runs through both endings of a page. The view goes back to the keeper with its address and
// progress, so a later page can carry on from there; it is deleted instead when its page process
// has ended or the keeper is gone.
QtWebViewController::~QtWebViewController() {
    KeptWebView* views = views_.data();
    if (!view_.isNull()) {
        // Cut before the view is deleted or handed over, so nothing it or its watch emits from
        // here on reaches a page that is closing.
        view_->disconnect(this);
        if (auto* watch = view_->findChild<PageProcessWatch*>()) {
            watch->disconnect(this);
        }
        if (pageProcessEnded_ || views == nullptr) {
            delete view_.data();
        } else {
            views->keep({view_.data(), address_, progress_}, window_.data());
        }
    }
    // Balances the lent() in initialize. After a refused initialize views_ was never set, so
    // nothing is counted back.
    if (views != nullptr) {
        views->returned();
    }
}

// Null when the container is gone or belongs to no QML engine; initialize turns that into a
// refusal.
KeptWebView* QtWebViewController::keeper() const {
    QQmlEngine* engine = container_ ? qmlEngine(container_) : nullptr;
    return engine != nullptr ? KeptWebView::of(*engine) : nullptr;
}

void QtWebViewController::initialize(Answer done) {
    initializeDone_ = std::move(done);
    const WebViewSupport* support = hostServices().webView;
    KeptWebView* views = keeper();
    QString refusal;
    if (support == nullptr || !support->isAvailable()) {
        refusal = QStringLiteral("web pages cannot be shown in the window here");
    } else if (views == nullptr) {
        refusal = QStringLiteral("the page has no place for a web view");
    }
    if (!refusal.isEmpty()) {
        // Even a refusal is answered from the event loop, never inside initialize. With this as
        // the timer's context, the answer is dropped if the controller goes first.
        QTimer::singleShot(0, this,
                           [this, refusal] { std::exchange(initializeDone_, {})(refusal); });
        return;
    }
    // Remembered: the page's items may be gone by the time this goes.
    views_ = views;
    // Comes only after the refusals, so each lent() belongs to a controller whose destructor sees
    // views_ and calls returned().
    views->lent();
    // By the time the page gives its view back it is out of the window.
    window_ = container_->window();
    const KeptWebView::Kept kept = views->take();
    if (kept.view != nullptr) {
        // In place before the page's first frame, which then shows it.
        address_ = kept.address;
        progress_ = kept.progress;
        // Adopted before the answer is queued, so isInitialized() is already true when initialize
        // returns.
        adopt(kept.view);
        QTimer::singleShot(0, this, [this] { std::exchange(initializeDone_, {})(QString()); });
        return;
    }
    QQuickWindow* window = container_->window();
    if (window != nullptr && window->isExposed()) {
        // The signal can come from the render thread, so the queued connection brings the call to
        // the UI thread, where items must be made. The update() after it asks for a frame, as an
        // idle window might draw none.
        frameShown_ = connect(window, &QQuickWindow::frameSwapped, this,
                              &QtWebViewController::makeViewOnce, Qt::QueuedConnection);
        window->update();
    }
    // Runs beside the frame signal, and whichever comes first makes the view. Without a window
    // there is no frame to wait for, so the delay is 0 instead of 250 ms.
    QTimer::singleShot(window != nullptr ? kFrameWaitMs : 0, this,
                       &QtWebViewController::makeViewOnce);
}

// Reached from both the frame signal and the timer. The first call takes initializeDone_, so a
// later one finds it empty and returns without making a second view.
void QtWebViewController::makeViewOnce() {
    disconnect(frameShown_);
    if (!initializeDone_) {
        return;
    }
    const Answer done = std::exchange(initializeDone_, {});
    KeptWebView* views = views_.data();
    // Stands as the answer when the keeper or the container has gone during the wait; makeView
    // gets it to fill in for its own failures.
    QString error = QStringLiteral("the page has no place for a web view");
    QQuickItem* view =
        views != nullptr && container_ ? views->makeView(container_, &error) : nullptr;
    if (view != nullptr) {
        adopt(view);
        error.clear();
    }
    // The last step, made through a local copy, so nothing here touches the controller after the
    // callback has run.
    done(error);
}

void QtWebViewController::adopt(QQuickItem* view) {
    view_ = view;
    // Never outlives the page unless given back, and fills its place.
    view->setParent(container_);
    view->setParentItem(container_);
    view->setVisible(true);
    // QQuickItem declares no loadingReported, so the signal is matched by name at run time. A
    // changed name or signature still compiles, but then no loading state arrives.
    connect(view, SIGNAL(loadingReported(bool, bool)), this, SLOT(loadingReported(bool, bool)));
    // A kept view still carries the watch an earlier page gave it, as the watch is the view's
    // child. Reusing it leaves one watch per view.
    PageProcessWatch* watch = view->findChild<PageProcessWatch*>();
    if (watch == nullptr) {
        watch = new PageProcessWatch(view);
    }
    connect(watch, &PageProcessWatch::ended, this, &QtWebViewController::pageProcessEnded);
}

// Decides by address_ and progress_ whether to navigate. Without a view nothing is taken, and the
// answer carries the error.
void QtWebViewController::loadUrl(const QUrl& url, Answer accepted) {
    using Progress = KeptWebView::Progress;
    bool taken = false;
    if (!view_.isNull()) {
        // A kept view that already shows this address will not report it again, so the completion
        // is reported here, before the accepted answer is delivered.
        if (url == address_ && progress_ == Progress::Shown) {
            taken = true;
            report(WebLoadingState::NavigationCompleted);
        } else if (url == address_ && progress_ == Progress::Loading) {
            taken = true;  // its end is reported when it comes
        } else {
            // The same address once more (after a failure or a link
            // followed) is loaded again; setting an unchanged address would
            // not navigate.
            taken = view_->property("url").toUrl() == url
                        ? QMetaObject::invokeMethod(view_, "reload")
                        : view_->setProperty("url", url);
            address_ = url;
            progress_ = Progress::Loading;
        }
    }
    QTimer::singleShot(0, this, [taken, accepted = std::move(accepted)] {
        accepted(taken ? QString() : QStringLiteral("the web view did not take the address"));
    });
}

// A state that came before the listener is delivered within this call and cleared, so it is heard
// once.
void QtWebViewController::subscribe(LoadingListener listener) {
    listener_ = std::move(listener);
    if (unheard_) {
        listener_(*std::exchange(unheard_, std::nullopt));
    }
}

// Works in either order with pageProcessEnded: an end that came earlier is told at once, a later
// one when it happens.
void QtWebViewController::watchFailure(Answer failed) {
    failed_ = std::move(failed);
    if (pageProcessEnded_) {
        failed_(QStringLiteral("the web engine's page process ended"));
    }
}

// Keeps progress_ true to address_. After loadUrl it is Loading, so the load's own start changes
// nothing and its end gives Shown or Stale. A link followed from Shown gives Stale at its start,
// and its end leaves that alone, so asking for address_ again reloads. The listener hears
// NavigationCompleted for failed loads too.
void QtWebViewController::loadingReported(bool started, bool succeeded) {
    using Progress = KeptWebView::Progress;
    if (started) {
        if (progress_ != Progress::Loading) {
            progress_ = Progress::Stale;  // another page, opened inside this one
        }
    } else if (progress_ == Progress::Loading) {
        progress_ = succeeded ? Progress::Shown : Progress::Stale;
    }
    report(started ? WebLoadingState::Loading : WebLoadingState::NavigationCompleted);
}

void QtWebViewController::report(WebLoadingState state) {
    if (listener_) {
        listener_(state);
    } else {
        // Holds one state only: Loading followed by NavigationCompleted leaves just the latter for
        // subscribe.
        unheard_ = state;
    }
}

void QtWebViewController::pageProcessEnded() {
    // Only the first end counts, so failed_ hears it once. The flag also makes the destructor
    // delete the view instead of keeping it.
    if (std::exchange(pageProcessEnded_, true)) {
        return;
    }
    if (failed_) {
        failed_(QStringLiteral("the web engine's page process ended"));
    }
}

namespace {

// Built on first use, so it is ready even for a call made during static initialisation. It starts
// empty, which makeWebViewController reads as "use QtWebView".
WebViewControllerFactory& installedFactory() {
    static WebViewControllerFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<WebViewController> makeWebViewController(QQuickItem* container) {
    if (installedFactory()) {
        return installedFactory()(container);
    }
    return std::make_unique<QtWebViewController>(container);
}

// Affects only controllers made afterwards; those already handed out stay as they are.
void installWebViewControllerFactory(WebViewControllerFactory factory) {
    installedFactory() = std::move(factory);
}

}  // namespace numbrix

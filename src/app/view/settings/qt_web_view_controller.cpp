// SPDX-License-Identifier: MIT
#include "app/view/settings/qt_web_view_controller.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include <utility>

#include "app/core/host_services.h"

namespace numbrix {
namespace {

// Creates a legal page's web view from QML at run time and relays its loading signal. initialize()
// stores the answer and arms a timer and, for an exposed window, the next swapped frame; the first
// to fire runs createViewOnce(), which uses up the answer, so the other finds nothing to do.
// loadUrl() needs the view that createView() made. The functions at the end choose between this
// controller and an installed factory.
constexpr const char* kViewUrl = "qrc:/qt/qml/Numbrix/view/settings/LegalWebView.qml";
// How long to wait for the page's frame before starting anyway (a window
// that is not exposed draws no frames).
constexpr int kFrameWaitMs = 250;

}  // namespace

QtWebViewController::QtWebViewController(QQuickItem* container) : container_(container) {}

// The view is a child of the container, so it would outlive this controller unless deleted here.
// If the container went first, the QPointer is null and the delete does nothing.
QtWebViewController::~QtWebViewController() {
    delete view_.data();
}

void QtWebViewController::initialize(Answer done) {
    initializeDone_ = std::move(done);
    QQuickWindow* window = container_ ? container_->window() : nullptr;
    if (window != nullptr && window->isExposed()) {
        // The scene graph may emit frameSwapped on its render thread; the queued connection brings
        // the call to this object's thread.
        frameShown_ = connect(window, &QQuickWindow::frameSwapped, this,
                              &QtWebViewController::createViewOnce, Qt::QueuedConnection);
        // An idle window draws no frames, so one is requested for the signal to come.
        window->update();
    }
    // Without a window there is no frame to wait for, but even the zero timeout goes through the
    // event loop, so the answer never comes from inside initialize().
    QTimer::singleShot(window != nullptr ? kFrameWaitMs : 0, this,
                       &QtWebViewController::createViewOnce);
}

void QtWebViewController::createViewOnce() {
    disconnect(frameShown_);
    if (!initializeDone_) {
        return;
    }
    // Moving the answer to a local empties the member, which marks the work as done, and keeps the
    // callable alive if the answer leads to this controller's release. Nothing of this object is
    // used after the call.
    const Answer done = std::exchange(initializeDone_, {});
    done(createView());
}

QString QtWebViewController::createView() {
    if (container_.isNull() || qmlEngine(container_) == nullptr) {
        return QStringLiteral("the page has no place for a web view");
    }
    WebViewSupport* support = hostServices().webView;
    if (support == nullptr) {
        return QStringLiteral("the host provides no web view");
    }
    const bool ready = support->prepare();
    QQmlComponent component(qmlEngine(container_), QUrl(QString::fromLatin1(kViewUrl)),
                            QQmlComponent::PreferSynchronous);
    // Tested before the general check below, so that a QML error is answered with its own text.
    if (component.isError()) {
        return component.errorString().trimmed();
    }
    if (!ready || !component.isReady()) {
        return QStringLiteral("the web engine could not be started");
    }
    // Bindings wait for completeCreate(), so both parents can be set before they are evaluated.
    QObject* object = component.beginCreate(qmlContext(container_));
    auto* view = qobject_cast<QQuickItem*>(object);
    if (view == nullptr) {
        delete object;
        return QStringLiteral("the web view could not be created: ") +
               component.errorString().trimmed();
    }
    // Never outlives the page, and fills the container from the start.
    view->setParent(container_);
    view->setParentItem(container_);
    component.completeCreate();
    view_ = view;
    // The signal is declared by the QML view, not by QQuickItem, so it can only be connected by
    // its text signature.
    connect(view, SIGNAL(loadingReported(bool)), this, SLOT(loadingReported(bool)));
    return {};
}

void QtWebViewController::loadUrl(const QUrl& url, Answer accepted) {
    const bool taken = !view_.isNull() && view_->setProperty("url", url);
    // The result is known already but is posted, to keep the promise that answers come later. With
    // this object as the timer's context, destroying the controller cancels it.
    QTimer::singleShot(0, this, [taken, accepted = std::move(accepted)] {
        accepted(taken ? QString() : QStringLiteral("the web view did not take the address"));
    });
}

void QtWebViewController::subscribe(LoadingListener listener) {
    listener_ = std::move(listener);
    if (unheard_) {
        listener_(*std::exchange(unheard_, std::nullopt));
    }
}

void QtWebViewController::loadingReported(bool started) {
    const WebLoadingState state =
        started ? WebLoadingState::Loading : WebLoadingState::NavigationCompleted;
    if (listener_) {
        listener_(state);
    } else {
        // Only the latest report is kept: Loading followed by NavigationCompleted leaves
        // NavigationCompleted.
        unheard_ = state;
    }
}

namespace {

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

void installWebViewControllerFactory(WebViewControllerFactory factory) {
    installedFactory() = std::move(factory);
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "app/view/settings/kept_web_view.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>

#include "app/core/host_services.h"
#include "app/view/settings/page_process_watch.h"

namespace numbrix {
namespace {

constexpr const char* kViewUrl = "qrc:/qt/qml/Numbrix/view/settings/LegalWebView.qml";
// How long a warm-up waits for the window's next frame (a window that is not
// exposed draws none).
constexpr int kWarmUpFrameWaitMs = 100;
// Reopening a legal page within this stays instant; a view left longer goes.
constexpr std::chrono::milliseconds kKeptIdleLimit = std::chrono::minutes(2);

}  // namespace

KeptWebView::KeptWebView(QQmlEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine), idleLimit_(kKeptIdleLimit) {
    idleTimer_.setSingleShot(true);
    connect(&idleTimer_, &QTimer::timeout, this, &KeptWebView::dropKept);
    // The window (and with it a kept view) goes before the engine; from the
    // end of the event loop on, nothing is kept and a view given back goes
    // with its page, as the window's items are being destroyed.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        ending_ = true;
        dropKept();
    });
}

KeptWebView::~KeptWebView() {
    dropKept();
}

KeptWebView* KeptWebView::create(QQmlEngine* engine, QJSEngine*) {
    return new KeptWebView(*engine);
}

KeptWebView* KeptWebView::of(QQmlEngine& engine) {
    const int typeId = qmlTypeId("Numbrix", 1, 0, "KeptWebView");
    return typeId < 0 ? nullptr : engine.singletonInstance<KeptWebView*>(typeId);
}

void KeptWebView::warmUp(QQuickItem* near) {
    WebViewSupport* support = hostServices().webView;
    if (warmUpStep_ != WarmUpStep::Idle || lent_ > 0 || view_ || near == nullptr ||
        support == nullptr || !support->isAvailable()) {
        return;
    }
    warmUpStep_ = WarmUpStep::WaitingForFrame;
    warmUpNear_ = near;
    // Two steps, each from the event loop, after the window's next frame so
    // that what the pointer or the press changed is on screen first:
    // starting the engine (its libraries, and on X11 an OpenGL context),
    // then the first view (the engine's browser side).
    auto prepareOnce = [this, support] {
        disconnect(warmUpFrame_);
        if (warmUpStep_ != WarmUpStep::WaitingForFrame) {
            return;  // the frame came, and then the timer
        }
        warmUpStep_ = WarmUpStep::MakingView;
        support->prepare();
        QTimer::singleShot(0, this, &KeptWebView::makeViewToKeep);
    };
    QQuickWindow* window = near->window();
    if (window != nullptr && window->isExposed()) {
        warmUpFrame_ =
            connect(window, &QQuickWindow::frameSwapped, this, prepareOnce, Qt::QueuedConnection);
    }
    QTimer::singleShot(kWarmUpFrameWaitMs, this, prepareOnce);
}

void KeptWebView::makeViewToKeep() {
    warmUpStep_ = WarmUpStep::Idle;
    if (lent_ > 0 || view_ || warmUpNear_.isNull()) {
        return;  // a page made its own meanwhile, or the window went
    }
    QString error;
    QQuickItem* view = makeView(warmUpNear_, &error);
    if (view != nullptr) {
        keep({view, {}, Progress::Nothing}, warmUpNear_->window());
    }
}

QQuickItem* KeptWebView::makeView(QQuickItem* near, QString* error) {
    WebViewSupport* support = hostServices().webView;
    if (support == nullptr) {
        *error = QStringLiteral("the host provides no web view");
        return nullptr;
    }
    if (!support->prepare()) {
        *error = QStringLiteral("the web engine could not be started");
        return nullptr;
    }
    QQmlComponent component(&engine_, QUrl(QString::fromLatin1(kViewUrl)),
                            QQmlComponent::PreferSynchronous);
    if (!component.isReady()) {
        *error = component.errorString().trimmed();
        return nullptr;
    }
    // In the engine's own context: a kept view outlives the page it was
    // made for.
    QObject* object = component.beginCreate(engine_.rootContext());
    auto* view = qobject_cast<QQuickItem*>(object);
    if (view == nullptr) {
        delete object;
        *error = QStringLiteral("the web view could not be created: ") +
                 component.errorString().trimmed();
        return nullptr;
    }
    // Fills its place from the start, and lives in the page's window.
    view->setParentItem(near);
    view->setParent(near);
    component.completeCreate();
    return view;
}

KeptWebView::Kept KeptWebView::take() {
    Kept kept{view_.data(), address_, progress_};
    if (kept.view != nullptr) {
        if (auto* watch = kept.view->findChild<PageProcessWatch*>()) {
            watch->disconnect(this);
        }
    }
    view_ = nullptr;
    address_.clear();
    progress_ = Progress::Nothing;
    idleTimer_.stop();
    return kept;
}

void KeptWebView::keep(const Kept& kept, QQuickWindow* window) {
    if (kept.view == nullptr) {
        return;
    }
    if (ending_ || window == nullptr) {
        delete kept.view;
        return;
    }
    dropKept();
    // Hidden: the engine stops drawing it, and it takes no input and is not
    // read out. The window's root item owns it, so it goes with the window.
    kept.view->setVisible(false);
    kept.view->setParentItem(window->contentItem());
    kept.view->setParent(window->contentItem());
    view_ = kept.view;
    address_ = kept.address;
    progress_ = kept.progress;
    idleTimer_.start(idleLimit_);
    // A view whose page process ends while kept would show nothing.
    if (auto* watch = kept.view->findChild<PageProcessWatch*>()) {
        connect(watch, &PageProcessWatch::ended, this, [this] {
            // Later: the watch that tells is the view's own child.
            view_->deleteLater();
            view_ = nullptr;
        });
    }
}

void KeptWebView::dropKept() {
    idleTimer_.stop();
    delete view_.data();
    view_ = nullptr;
}

}  // namespace numbrix

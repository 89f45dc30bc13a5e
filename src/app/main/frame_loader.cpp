// SPDX-License-Identifier: MIT
#include "app/main/frame_loader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

#include "app/view/navbar/shell_layouts.h"

namespace numbrix {
namespace {

constexpr const char* kFrameUrl = "qrc:/qt/qml/Numbrix/main/MyApp.qml";
// The calculator tab is built the first time it is shown, by file name, so
// the frame's compilation does not reach it.
constexpr const char* kFirstScreenUrl = "qrc:/qt/qml/Numbrix/view/calculator/CalculatorView.qml";
// How long after the first frame the work it did not need begins: one frame
// interval. The page stack's compile allocates a few hundred KiB within a
// millisecond; started at once, it is under way before the display server
// has put the first frame on screen.
constexpr int kAfterFirstFrameDelayMs = 16;

}  // namespace

FrameLoader::FrameLoader(QQmlEngine& engine, QQuickWindow& window, QObject* parent)
    : QObject(parent), engine_(engine), window_(&window) {}

FrameLoader::~FrameLoader() = default;

void FrameLoader::startCompiling() {
    if (frame_) {
        return;
    }
    frame_ = std::make_unique<QQmlComponent>(&engine_, QUrl(QString::fromLatin1(kFrameUrl)),
                                             QQmlComponent::Asynchronous);
    firstScreen_ = std::make_unique<QQmlComponent>(
        &engine_, QUrl(QString::fromLatin1(kFirstScreenUrl)), QQmlComponent::Asynchronous);
    // The window has its size before it is shown; the shell loads the layout
    // for it once laid out.
    firstLayout_ = std::make_unique<QQmlComponent>(
        &engine_,
        QUrl(QString::fromLatin1(shellLayoutUrl(window_ != nullptr ? window_->width() : 0))),
        QQmlComponent::Asynchronous);
}

void FrameLoader::show(Shown shown) {
    startCompiling();
    shown_ = std::move(shown);
    // The shell builds its layout and the first screen from the type cache
    // while the first frame is made, so the frame waits for all three.
    for (QQmlComponent* component : {frame_.get(), firstScreen_.get(), firstLayout_.get()}) {
        if (component->isLoading()) {
            connect(component, &QQmlComponent::statusChanged, this, &FrameLoader::buildWhenReady);
        }
    }
    buildWhenReady();
}

void FrameLoader::buildWhenReady() {
    if (frame_->isLoading() || firstScreen_->isLoading() || firstLayout_->isLoading() || !shown_) {
        return;
    }
    for (QQmlComponent* component : {frame_.get(), firstScreen_.get(), firstLayout_.get()}) {
        disconnect(component, nullptr, this, nullptr);
    }
    const QString failure = build();
    std::exchange(shown_, nullptr)(failure);
}

QString FrameLoader::build() {
    if (frame_->isError()) {
        return frame_->errorString();
    }
    if (window_ == nullptr) {
        return QStringLiteral("the window is gone");
    }
    QObject* object = frame_->beginCreate(engine_.rootContext());
    auto* frame = qobject_cast<QQuickItem*>(object);
    if (frame == nullptr) {
        delete object;
        return frame_->isError() ? frame_->errorString()
                                 : QStringLiteral("the frame is not a visual item");
    }
    // What the first frame does not show (the page stack and the Qt Quick
    // Controls it loads) is built once the first frame is on screen.
    frame_->setInitialProperties(frame, {{QStringLiteral("pagesAfterFirstFrame"), true}});
    // The window's content item owns the frame, so it goes with the window.
    frame->setParent(window_->contentItem());
    frame->setParentItem(window_->contentItem());
    frame_->completeCreate();
    frame->forceActiveFocus();
    callAfterFirstFrame(frame);
    return {};
}

void FrameLoader::callAfterFirstFrame(QQuickItem* frame) {
    // Queued: a threaded render loop reports the frame from its own thread.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(
        window_, &QQuickWindow::frameSwapped, frame,
        [frame, connection] {
            disconnect(*connection);
            QTimer::singleShot(kAfterFirstFrameDelayMs, frame, [frame] {
                QMetaObject::invokeMethod(frame, "afterFirstFrame");
            });
        },
        Qt::QueuedConnection);
}

}  // namespace numbrix

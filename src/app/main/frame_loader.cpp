// SPDX-License-Identifier: MIT
#include "app/main/frame_loader.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <memory>

#include "app/view/calculator/calculator_screens.h"
#include "app/view/navbar/shell_layouts.h"

namespace numbrix {
namespace {

constexpr const char* kFrameUrl = "qrc:/qt/qml/Numbrix/main/MyApp.qml";
// The icon the switch key builds from its file when completed: were it not
// compiled ahead, building the first screen would wait for the loader thread
// to finish compiling the shell.
constexpr const char* kFirstScreenPartUrl = "qrc:/qt/qml/Numbrix/keys/KeyIcon.qml";
// How long after the first frame the work it did not need begins: about the
// time a person takes to react to a window that has just appeared. The page
// stack is needed only when a page is opened, and a page asked for sooner
// builds it at once (AppNavigation's stackWanted). Started sooner, its
// compile (a few hundred KiB of Qt Quick Controls) competes with the first
// frame on its way to the screen: a frame interval was not enough on a slow,
// busy machine.
constexpr int kAfterFirstFrameDelayMs = 250;

}  // namespace

FrameLoader::FrameLoader(QQmlEngine& engine, QQuickWindow& window, QObject* parent)
    : QObject(parent), engine_(engine), window_(&window) {}

FrameLoader::~FrameLoader() = default;

void FrameLoader::startCompiling() {
    if (frame_) {
        return;
    }
    // The loader thread compiles in the order asked: the first screen, then
    // the shell.
    for (const QUrl& url : {CalculatorScreens::screenUrl(CalculatorKind::standard),
                            QUrl(QString::fromLatin1(kFirstScreenPartUrl))}) {
        firstScreen_.push_back(
            std::make_unique<QQmlComponent>(&engine_, url, QQmlComponent::Asynchronous));
    }
    frame_ = std::make_unique<QQmlComponent>(&engine_, QUrl(QString::fromLatin1(kFrameUrl)),
                                             QQmlComponent::Asynchronous);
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
    // The shell builds its layout from the type cache and takes the first
    // screen from the pool while the first frame is made, so the frame waits
    // for all of them.
    for (QQmlComponent* component : components()) {
        if (component->isLoading()) {
            connect(component, &QQmlComponent::statusChanged, this, &FrameLoader::buildWhenReady);
        }
    }
    buildWhenReady();
}

std::vector<QQmlComponent*> FrameLoader::components() const {
    std::vector<QQmlComponent*> all{frame_.get(), firstLayout_.get()};
    for (const auto& component : firstScreen_) {
        all.push_back(component.get());
    }
    return all;
}

void FrameLoader::buildWhenReady() {
    // A compile the first screen waits for would report in its middle; the
    // call that is building it goes on once it is built.
    if (!shown_ || buildingFirstScreen_) {
        return;
    }
    buildFirstScreen();
    const std::vector<QQmlComponent*> all = components();
    if (std::any_of(all.begin(), all.end(), [](QQmlComponent* c) { return c->isLoading(); })) {
        return;
    }
    for (QQmlComponent* component : all) {
        disconnect(component, nullptr, this, nullptr);
    }
    const QString failure = build();
    std::exchange(shown_, nullptr)(failure);
}

void FrameLoader::buildFirstScreen() {
    const bool compiled = std::all_of(firstScreen_.begin(), firstScreen_.end(),
                                      [](const auto& c) { return c->isReady(); });
    if (firstScreenBuilt_ || !compiled) {
        return;
    }
    firstScreenBuilt_ = true;
    const QScopedValueRollback building(buildingFirstScreen_, true);
    // Built hidden in the pool, for the calculator tab's slot to borrow.
    if (CalculatorScreens* screens = CalculatorScreens::of(engine_)) {
        screens->screen(CalculatorKind::standard);
    }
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
            QTimer::singleShot(kAfterFirstFrameDelayMs, frame,
                               [frame] { QMetaObject::invokeMethod(frame, "afterFirstFrame"); });
        },
        Qt::QueuedConnection);
}

}  // namespace numbrix

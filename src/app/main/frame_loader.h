// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace numbrix {

// Compiling the frame and the first screen is the longest step of start-up.
// The loader starts it at once on the engine's loader thread, so it overlaps
// the start-up steps that wait (connectivity, settings store); show() builds
// the frame as soon as the compiled form is there, and calls the frame's
// afterFirstFrame() a frame interval after its first frame was presented.
class FrameLoader : public QObject {
    Q_OBJECT

public:
    using Shown = std::function<void(const QString& failure)>;

    FrameLoader(QQmlEngine& engine, QQuickWindow& window, QObject* parent = nullptr);
    ~FrameLoader() override;

    // Starts compiling the frame, the shell's layout for the window's width
    // and the first screen it shows.
    void startCompiling();
    // Builds the frame inside the window once it is compiled, then calls
    // `shown` with an empty text, or with what went wrong.
    void show(Shown shown);

private:
    void buildWhenReady();
    QString build();
    void callAfterFirstFrame(QQuickItem* frame);

    QQmlEngine& engine_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QQmlComponent> frame_;
    // Kept so the first calculator screen and the shell's layout, built when
    // the shell is laid out, are compiled with the frame and stay in the
    // engine's type cache.
    std::unique_ptr<QQmlComponent> firstScreen_;
    std::unique_ptr<QQmlComponent> firstLayout_;
    Shown shown_;
};

}  // namespace numbrix

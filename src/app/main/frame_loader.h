// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QQmlComponent;
class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace numbrix {

// Compiling the frame and the first screen is the longest step of start-up.
// The loader starts it at once on the engine's loader thread, so it overlaps
// the start-up steps that wait (settings store, fonts). The first screen is
// compiled first: once show() is called, the calculator screens' pool builds
// it while the shell is still compiling, so the two overlap as well. The
// frame is built as soon as its compiled form is there, and its
// afterFirstFrame() is called a quarter of a second after its first frame was
// presented.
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
    void buildFirstScreen();
    QString build();
    void callAfterFirstFrame(QQuickItem* frame);
    std::vector<QQmlComponent*> components() const;

    QQmlEngine& engine_;
    QPointer<QQuickWindow> window_;
    std::unique_ptr<QQmlComponent> frame_;
    // Kept so the first calculator screen (with the parts its keys build on
    // completion) and the shell's layout, built when the shell is laid out,
    // stay in the engine's type cache.
    std::vector<std::unique_ptr<QQmlComponent>> firstScreen_;
    std::unique_ptr<QQmlComponent> firstLayout_;
    Shown shown_;
    bool firstScreenBuilt_ = false;
    bool buildingFirstScreen_ = false;
};

}  // namespace numbrix

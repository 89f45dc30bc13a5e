// SPDX-License-Identifier: MIT
#pragma once
// The in-process side of a screen benchmark: a WindowControl that lets the
// application start as the host starts it and, once the window is revealed,
// runs the benchmark's measurements (run) or its memory figures (runMemory).
// It also holds what every such benchmark does to the running application:
// printing figures, finding the page stack, switching tabs, opening entries
// and pages, and the empty-page reference that page openings are set against.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app/core/controller_factory.h"
#include "app/core/host_services.h"
#include "app/kit/app_navigation.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "support/frame_probe.h"
#include "support/invoke.h"

namespace numbrix::bench {

class ScreenProbe : public numbrix::WindowControl {
public:
    ScreenProbe(QQuickWindow& window, QQmlEngine& engine, bool memoryOnly)
        : window_(window), engine_(engine), memoryOnly_(memoryOnly) {}

    void setWindowTitle(const QString&) override {}
    void setWindowMinimumSize(double, double) override {}
    void startupFailed(const QString& message) override {
        std::fprintf(stderr, "start-up failed: %s\n", qPrintable(message));
        QCoreApplication::exit(1);
    }
    // Queued, so the measurements start from the event loop, after start-up
    // has returned.
    void revealWindow() override {
        window_.show();
        QTimer::singleShot(0, &window_, [this] { memoryOnly_ ? runMemory() : run(); });
    }

protected:
    // The timed figures; grabbed frames allowed.
    virtual void run() = 0;
    // Memory as the program uses it: frames come from the render loop alone
    // (a grabbed image would stay in the heap and be counted).
    virtual void runMemory() = 0;

    QQuickWindow& window() { return window_; }

    // One "name value" line, flushed: the parent reads it even if a later
    // measurement dies.
    static void print(const std::string& name, double value) {
        std::printf("%s %.4f\n", name.c_str(), value);
        std::fflush(stdout);
    }

    template <class Action>
    double frameMs(Action action) {
        return msToFrame(window_, action);
    }

    // The frame's page stack (MyApp.pages).
    QQuickItem* pageStack() {
        for (QQuickItem* child : window_.contentItem()->childItems()) {
            if (const QVariant pages = child->property("pages"); pages.isValid()) {
                return qvariant_cast<QQuickItem*>(pages);
            }
        }
        qFatal("no page stack");
    }

    QQuickItem* currentPage() {
        return qvariant_cast<QQuickItem*>(pageStack()->property("currentItem"));
    }

    // Until the stack's transition is over, and a little more for what the
    // page loads after it.
    void waitIdle() {
        QQuickItem* stack = pageStack();
        while (stack->property("busy").toBool()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        }
        settle(50);
    }

    void closePage() {
        pages().pop();
        waitIdle();
    }

    // The frame's page navigation (pushes and pops pages as the screens do).
    numbrix::AppNavigation& pages() {
        numbrix::AppNavigation* navigation = numbrix::AppNavigation::of(engine_);
        if (navigation == nullptr) {
            qFatal("no page navigation");
        }
        return *navigation;
    }

    static numbrix::NavBarController* navigation() {
        return qobject_cast<numbrix::NavBarController*>(numbrix::obtainController(
            QStringLiteral("NavBarController"), numbrix::ControllerRegistry::instance()));
    }

    // The item named `objectName`; a benchmark without it measures nothing.
    QQuickItem* namedItem(const QString& objectName) {
        QQuickItem* item = findItem(window_.contentItem(), objectName);
        if (item == nullptr) {
            qFatal("no item named %s", qPrintable(objectName));
        }
        return item;
    }

    // Tab `tab` shown and drawn, then the item named `objectName` on it.
    QQuickItem* showTab(int tab, const QString& objectName) {
        navigation()->changePage(tab);
        window_.grabWindow();
        settle(300);
        return namedItem(objectName);
    }

    // The action of entry `index` of a menu or list (its QML open(index)).
    static void open(QQuickItem* item, int index) { invoke(item, "open", Q_ARG(QVariant, index)); }

    // A key pressed and released on the window, as the keyboard sends it.
    void pressKey(int key, const QString& text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window_, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window_, &release);
    }

    // `action` (which pushes a page) up to its frame, `times` times, the page
    // closed after each: the times in order.
    template <class Action>
    std::vector<double> openingsMs(int times, Action action) {
        std::vector<double> ms;
        for (int i = 0; i < times; ++i) {
            ms.push_back(frameMs(action));
            waitIdle();
            closePage();
        }
        return ms;
    }

    // The first opening (the page compiles) apart from the median of the
    // others, printed as `first` and `again`.
    template <class Action>
    void printOpenings(int times, Action action, const std::string& first,
                       const std::string& again) {
        std::vector<double> ms = openingsMs(times, action);
        print(first, ms.front());
        ms.erase(ms.begin());
        print(again, median(ms));
    }

    // The reference for page openings: a bare tool page pushed up to its
    // frame, the median of `pushes` pushes.
    double emptyPageMs(int pushes) {
        if (!emptyPage_) {
            emptyPage_ = std::make_unique<QQmlComponent>(&engine_);
            emptyPage_->setData("import Numbrix\nToolPage { title: \"Empty\" }", QUrl());
        }
        return median(openingsMs(pushes, [this] {
            if (pages()
                    .push(QVariant::fromValue(emptyPage_.get()), QStringLiteral("Empty"))
                    .value<QQuickItem*>() == nullptr) {
                qFatal("the empty page did not open");
            }
        }));
    }

private:
    QQuickWindow& window_;
    QQmlEngine& engine_;
    bool memoryOnly_;
    // Kept while pages made from it may still be on the stack.
    std::unique_ptr<QQmlComponent> emptyPage_;
};

}  // namespace numbrix::bench

// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QQuickWindow>

#include <functional>
#include <vector>

#include "app/core/host_services.h"

namespace numbrix::host {

// The top-level window as the application sees it. The window stays hidden
// until the application's frame is complete, so the user never sees it
// empty; the first frame swapped after showing it is the first frame.
class HostWindowControl final : public WindowControl {
public:
    HostWindowControl(QQuickWindow& window, const QElapsedTimer& sinceStart);

    void setWindowTitle(const QString& title) override;
    void setWindowMinimumSize(double width, double height) override;
    void revealWindow() override;
    void startupFailed(const QString& message) override;

    // Runs `work` once the first frame has been presented: for what the
    // window must not wait for.
    void afterFirstFrame(std::function<void()> work);

private:
    void firstFramePresented();

    QQuickWindow& window_;
    const QElapsedTimer& sinceStart_;
    bool revealed_ = false;
    bool presented_ = false;
    std::vector<std::function<void()>> afterFirstFrame_;
};

}  // namespace numbrix::host

// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWindow>

#include "app/core/host_services.h"

namespace numbrix::windows {

// The application's announcements on Windows, where Qt is built without
// accessibility: each becomes a UI Automation notification of the window
// (uia_notification.h).
class UiaAnnouncer final : public ScreenReaderAnnouncer {
public:
    explicit UiaAnnouncer(QWindow& window) : window_(&window) {}
    void announce(const QString& text) override;

private:
    QPointer<QWindow> window_;
};

}  // namespace numbrix::windows

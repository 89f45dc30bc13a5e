// SPDX-License-Identifier: MIT
#include "host/windows/system_theme_follower.h"

#include <QCoreApplication>

#include "host/windows/system_theme.h"

namespace numbrix::windows {

// Keeps one window's title bar in step with the system theme by sitting in the application's
// stream of native messages. The constructor applies the theme and then registers the filter, so
// the application object must already exist; the destructor takes the filter out again.
SystemThemeFollower::SystemThemeFollower(QWindow& window) : window_(&window) {
    // winId() creates the native window without showing it.
    applySystemTheme(reinterpret_cast<HWND>(window.winId()));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SystemThemeFollower::~SystemThemeFollower() {
    // The application object may be gone before the follower, and then there is nothing left to
    // unregister from.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool SystemThemeFollower::nativeEventFilter(const QByteArray& eventType, void* message,
                                            qintptr* /*result*/) {
    // The handle is checked before winId(), which would otherwise create a native window in the
    // middle of message handling.
    if (eventType != "windows_generic_MSG" || window_ == nullptr || window_->handle() == nullptr) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    const HWND hwnd = reinterpret_cast<HWND>(window_->winId());
    if (msg->hwnd == hwnd && isSystemThemeChange(msg->message, msg->lParam)) {
        applySystemTheme(hwnd);
    }
    return false;  // Qt still sees the message
}

}  // namespace numbrix::windows

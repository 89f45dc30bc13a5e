// SPDX-License-Identifier: MIT
#include "host/windows/system_theme_follower.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include "host/windows/system_theme.h"

namespace numbrix::windows {
namespace {

// Applies the theme to one window on construction, then filters the application's native messages
// and applies it again when that window receives a theme change. The application object must exist
// before the follower is constructed. The window may be destroyed first, after which the filter
// ignores messages.
Q_LOGGING_CATEGORY(lcTheme, "numbrix.host.theme", QtInfoMsg)

// Applies the theme and says which title bar the window asked for.
void applyAndReport(HWND window) {
    HRESULT answer = S_OK;
    const std::optional<bool> dark = applySystemTheme(window, &answer);
    if (!dark) {
        qCDebug(lcTheme) << "title bar left to the system (no AppsUseLightTheme value)";
        return;
    }
    // Debug lines lie below the category's QtInfoMsg default, so logging rules must enable them.
    // The unsigned cast prints a failure such as E_INVALIDARG as 0x80070057, not as a negative
    // number.
    qCDebug(lcTheme).noquote() << "title bar" << (*dark ? "dark" : "light")
                               << QStringLiteral("(window manager answered 0x%1)")
                                      .arg(static_cast<quint32>(answer), 8, 16, QLatin1Char('0'));
}

}  // namespace

SystemThemeFollower::SystemThemeFollower(QWindow& window) : window_(&window) {
    // winId() creates the native window without showing it.
    applyAndReport(reinterpret_cast<HWND>(window.winId()));
    QCoreApplication::instance()->installNativeEventFilter(this);
}

SystemThemeFollower::~SystemThemeFollower() {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool SystemThemeFollower::nativeEventFilter(const QByteArray& eventType, void* message,
                                            qintptr* /*result*/) {
    // handle() is tested before winId(), which would otherwise create a native window from inside
    // the filter.
    if (eventType != "windows_generic_MSG" || window_ == nullptr || window_->handle() == nullptr) {
        return false;
    }
    const MSG* msg = static_cast<const MSG*>(message);
    const HWND hwnd = reinterpret_cast<HWND>(window_->winId());
    // Other windows' copies of a broadcast pass through here too; the handle comparison skips
    // them.
    if (msg->hwnd == hwnd && isSystemThemeChange(msg->message, msg->lParam)) {
        applyAndReport(hwnd);
    }
    return false;  // Qt still sees the message
}

}  // namespace numbrix::windows

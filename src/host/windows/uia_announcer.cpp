// SPDX-License-Identifier: MIT
#include "host/windows/uia_announcer.h"

#include "host/windows/uia_notification.h"

namespace numbrix::windows {

// Passes the text on to raiseUiaNotification, ignoring its result; after the window is destroyed,
// announcements are dropped.
void UiaAnnouncer::announce(const QString& text) {
    if (window_ == nullptr) {
        return;
    }
    raiseUiaNotification(reinterpret_cast<HWND>(window_->winId()), text.toStdWString());
}

}  // namespace numbrix::windows

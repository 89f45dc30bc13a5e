// SPDX-License-Identifier: MIT
#include "app/keys/keypad_controller.h"

#include "app/core/announcer.h"

namespace numbrix {

// Sends each label to one action, testing "AC" and "⌫" before pressOwnKey(), so a tool cannot
// redefine those two there.
void KeypadController::press(const QString& key) {
    if (key == u"AC") {
        clearAll();
    } else if (key == u"⌫") {
        backspace();
    } else if (!pressOwnKey(key)) {
        addNumber(key);
    }
}

// Using no key by default lets press() type it.
bool KeypadController::pressOwnKey(const QString&) {
    return false;
}

void KeypadController::announceKeyResult() const {
    Announcer::instance().announce(keyResultAnnouncement());
}

}  // namespace numbrix

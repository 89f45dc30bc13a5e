// SPDX-License-Identifier: MIT
#include "app/keys/keypad_controller.h"

namespace numbrix {

void KeypadController::press(const QString& key) {
    if (key == u"AC") {
        clearAll();
    } else if (key == u"⌫") {
        backspace();
    } else if (!pressOwnKey(key)) {
        addNumber(key);
    }
}

bool KeypadController::pressOwnKey(const QString&) {
    return false;
}

}  // namespace numbrix

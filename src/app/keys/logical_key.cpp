// SPDX-License-Identifier: MIT
#include "app/keys/logical_key.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(NUMBRIX_HAVE_XLIB)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#endif

namespace numbrix {

namespace {

#if defined(NUMBRIX_HAVE_XLIB)
Display* x11Display() {
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 == nullptr ? nullptr : x11->display();
}

// The keysym the layout puts at `level` of the event's physical key, or 0.
KeySym layoutKeysym(const QKeyEvent& event, int level) {
    Display* display = x11Display();
    const quint32 keycode = event.nativeScanCode();
    if (display == nullptr || keycode < 8 || keycode > 255) {
        return 0;
    }
    // Bits 13 and 14 of the X key state hold the active layout group.
    const unsigned group = (event.nativeModifiers() >> 13) & 3u;
    return XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), static_cast<int>(group),
                              level);
}
#endif

// The layout's character at the base level of the event's physical key, or 0.
char32_t baseCharacter(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    // MAPVK_VK_TO_CHAR gives the unshifted character; the top bit marks a
    // dead key, which has no meaning on its own.
    const UINT mapped = MapVirtualKeyW(event.nativeVirtualKey(), MAPVK_VK_TO_CHAR);
    return (mapped & 0x80000000u) != 0 ? 0 : static_cast<char32_t>(mapped & 0xffffu);
#elif defined(NUMBRIX_HAVE_XLIB)
    const KeySym symbol = layoutKeysym(event, 0);
    // Latin-1 keysyms are the characters' code points.
    return symbol > 0 && symbol <= 0xff ? static_cast<char32_t>(symbol) : 0;
#else
    Q_UNUSED(event);
    return 0;
#endif
}

// The digit the layout puts on the event's physical key at its unshifted or
// shifted level (the digit row of QWERTY and QWERTZ unshifted, of AZERTY
// shifted), or -1.
int layoutDigit(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    // The digit row's virtual keys are '0' to '9' in every layout.
    const quint32 virtualKey = event.nativeVirtualKey();
    return virtualKey >= '0' && virtualKey <= '9' ? static_cast<int>(virtualKey - '0') : -1;
#elif defined(NUMBRIX_HAVE_XLIB)
    for (int level = 0; level < 2; ++level) {
        const KeySym symbol = layoutKeysym(event, level);
        if (symbol >= XK_0 && symbol <= XK_9) {
            return static_cast<int>(symbol - XK_0);
        }
    }
    return -1;
#else
    Q_UNUSED(event);
    return -1;
#endif
}

}  // namespace

PressedKey pressedKeyOf(const QKeyEvent& event) {
    PressedKey press;
    press.text = event.text();
    press.reportedKey = event.key();
    press.keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (!press.keypad) {
        press.baseKey = qtKeyForLayoutCharacter(baseCharacter(event));
        press.layoutDigit = layoutDigit(event);
    }
    return press;
}

LogicalKey baseLayoutKey(const QKeyEvent& event) {
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    // Keypad keys already report their meaning (NumLock decides it, not Shift).
    if (!keypad) {
        if (const int key = qtKeyForLayoutCharacter(baseCharacter(event)); key != 0) {
            return {key, false};
        }
    }
    return {event.key(), keypad};
}

int qtKeyForLayoutCharacter(char32_t character) {
    // Qt names letters by their upper-case forms, Latin-1 ones included.
    if ((character >= U'a' && character <= U'z') ||
        (character >= 0xe0 && character <= 0xfe && character != 0xf7)) {
        return static_cast<int>(character - 0x20);
    }
    // Qt's key codes for printable Latin-1 characters are the characters.
    if ((character >= 0x21 && character <= 0x7e) || (character >= 0xa0 && character <= 0xff)) {
        return static_cast<int>(character);
    }
    return 0;
}

std::optional<QString> digitOfKey(LogicalKey key) {
    if (key.key >= Qt::Key_0 && key.key <= Qt::Key_9) {
        return QString(QChar(u'0' + (key.key - Qt::Key_0)));
    }
    return std::nullopt;
}

bool isDecimalKey(LogicalKey key) {
    return key.key == Qt::Key_Period || (key.keypad && key.key == Qt::Key_Comma);
}

}  // namespace numbrix

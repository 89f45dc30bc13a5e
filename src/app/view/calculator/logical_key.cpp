// SPDX-License-Identifier: MIT
#include "app/view/calculator/logical_key.h"

#include <QGuiApplication>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(NUMBRIX_HAVE_XLIB)
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#endif

namespace numbrix {

namespace {

// The layout's character at the base level of the event's physical key, or 0.
char32_t baseCharacter(const QKeyEvent& event) {
#if defined(Q_OS_WIN)
    // MAPVK_VK_TO_CHAR gives the unshifted character; the top bit marks a
    // dead key, which has no meaning on its own.
    const UINT mapped = MapVirtualKeyW(event.nativeVirtualKey(), MAPVK_VK_TO_CHAR);
    return (mapped & 0x80000000u) != 0 ? 0 : static_cast<char32_t>(mapped & 0xffffu);
#elif defined(NUMBRIX_HAVE_XLIB)
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 == nullptr ? nullptr : x11->display();
    const quint32 keycode = event.nativeScanCode();
    if (display == nullptr || keycode < 8 || keycode > 255) {
        return 0;
    }
    // Bits 13 and 14 of the X key state hold the active layout group.
    const unsigned group = (event.nativeModifiers() >> 13) & 3u;
    const KeySym symbol =
        XkbKeycodeToKeysym(display, static_cast<KeyCode>(keycode), static_cast<int>(group), 0);
    // Latin-1 keysyms are the characters' code points.
    return symbol > 0 && symbol <= 0xff ? static_cast<char32_t>(symbol) : 0;
#else
    Q_UNUSED(event);
    return 0;
#endif
}

}  // namespace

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

}  // namespace numbrix

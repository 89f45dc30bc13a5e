// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <optional>

namespace numbrix::windows {

// Whether the user's app theme asks for a dark title bar: the 32-bit registry
// value "AppsUseLightTheme" of the current user, 0 meaning dark. Nothing when
// the value cannot be read (older systems, or never set).
std::optional<bool> systemPrefersDarkTitleBar();

// Gives the window's title bar the user's light or dark app theme; leaves the
// system's default in place when the theme cannot be read. Returns the mode
// asked of the window manager (true for dark), nothing when it was left
// alone; `result` gets the window manager's answer.
std::optional<bool> applySystemTheme(HWND window, HRESULT* result = nullptr);

// True for the broadcast messages after which the theme may have changed.
bool isSystemThemeChange(UINT message, LPARAM lparam);

}  // namespace numbrix::windows

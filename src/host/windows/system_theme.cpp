// SPDX-License-Identifier: MIT
#include "host/windows/system_theme.h"

#include <dwmapi.h>

#include <cwchar>

namespace numbrix::windows {
namespace {

// Reads the user's app theme from the registry, hands it to the window manager as a title bar
// attribute, and recognises the messages after which this has to be repeated. Nothing is cached:
// each call reads the registry afresh, so a caller runs applySystemTheme again once
// isSystemThemeChange returns true.
constexpr wchar_t kPersonalizeKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize";
constexpr wchar_t kLightThemeValue[] = L"AppsUseLightTheme";
constexpr wchar_t kThemeChangeArea[] = L"ImmersiveColorSet";

// Older SDK headers lack the name; the attribute number is fixed by Windows.
constexpr DWORD kUseImmersiveDarkMode = 20;

}  // namespace

std::optional<bool> systemPrefersDarkTitleBar() {
    DWORD value = 0;
    DWORD size = sizeof(value);
    const LSTATUS status = ::RegGetValueW(HKEY_CURRENT_USER, kPersonalizeKey, kLightThemeValue,
                                          RRF_RT_REG_DWORD, nullptr, &value, &size);
    if (status != ERROR_SUCCESS) {
        return std::nullopt;
    }
    return value == 0;
}

std::optional<bool> applySystemTheme(HWND window, HRESULT* result) {
    const std::optional<bool> dark = systemPrefersDarkTitleBar();
    if (!dark) {
        return std::nullopt;
    }
    // The window manager reads a four-byte BOOL here, so the one-byte bool is widened first.
    const BOOL useDarkMode = *dark ? TRUE : FALSE;
    const HRESULT answer =
        ::DwmSetWindowAttribute(window, kUseImmersiveDarkMode, &useDarkMode, sizeof(useDarkMode));
    if (result != nullptr) {
        *result = answer;
    }
    // Returned even when the window manager refused; only `result` shows that.
    return dark;
}

bool isSystemThemeChange(UINT message, LPARAM lparam) {
    if (message == WM_DWMCOLORIZATIONCOLORCHANGED) {
        return true;
    }
    // Zero means no area was named, and wcscmp must not get a null pointer.
    if (message != WM_SETTINGCHANGE || lparam == 0) {
        return false;
    }
    return std::wcscmp(reinterpret_cast<const wchar_t*>(lparam), kThemeChangeArea) == 0;
}

}  // namespace numbrix::windows

// SPDX-License-Identifier: MIT
// Tells every top-level window that a system setting changed, as Windows
// does when the user switches the app theme: WM_SETTINGCHANGE with the
// setting's area ("ImmersiveColorSet" for the theme) as its text.
// Usage: setting_change_broadcast AREA
#include <windows.h>

#include <cstdio>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("usage: setting_change_broadcast AREA\n", stderr);
        return 2;
    }
    DWORD_PTR ignored = 0;
    const LRESULT sent =
        ::SendMessageTimeoutW(HWND_BROADCAST, WM_SETTINGCHANGE, 0,
                              reinterpret_cast<LPARAM>(argv[1]), SMTO_ABORTIFHUNG, 5000, &ignored);
    return sent != 0 ? 0 : 1;
}

// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <vector>

namespace numbrix::windows {

// The sizes, in pixels, at which a window's icon is shown: title bar,
// taskbar and Alt+Tab at 100 % to 200 % display scaling, and the large views.
inline constexpr int kWindowIconSizes[] = {16, 20, 24, 32, 40, 48, 64, 256};

// The application icon (resource NUMBRIX_APP_ICON of the running executable)
// loaded once at each of kWindowIconSizes. Qt's window class looks for an
// icon named IDI_ICON1, while Explorer takes the executable's icon from the
// same resource by its number, so the window gets it from these instead.
class AppIcons {
public:
    struct Sized {
        int size;
        HICON icon;
    };

    AppIcons();
    ~AppIcons();
    AppIcons(const AppIcons&) = delete;
    AppIcons& operator=(const AppIcons&) = delete;

    // Empty when the executable has no such icon.
    const std::vector<Sized>& icons() const { return icons_; }

private:
    std::vector<Sized> icons_;
};

}  // namespace numbrix::windows

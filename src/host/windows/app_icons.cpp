// SPDX-License-Identifier: MIT
#include "host/windows/app_icons.h"

#include "host/windows/quantora_resources.h"

namespace numbrix::windows {

AppIcons::AppIcons() {
    const HINSTANCE executable = ::GetModuleHandleW(nullptr);
    for (const int size : kWindowIconSizes) {
        // Windows picks the stored image nearest in size and scales it.
        const HANDLE icon = ::LoadImageW(executable, MAKEINTRESOURCEW(NUMBRIX_APP_ICON), IMAGE_ICON,
                                         size, size, LR_DEFAULTCOLOR);
        if (icon != nullptr) {
            icons_.push_back({size, static_cast<HICON>(icon)});
        }
    }
}

AppIcons::~AppIcons() {
    for (const Sized& sized : icons_) {
        ::DestroyIcon(sized.icon);
    }
}

}  // namespace numbrix::windows

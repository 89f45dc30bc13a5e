// SPDX-License-Identifier: MIT
#pragma once

// The product name, in one place: the window title the application sets, the
// host's window and application names, and the frame's title in QML
// (AppInfo.title). Kept free of C++ so a resource script can include it.
#define NUMBRIX_APP_TITLE "Numbrix"

#ifndef RC_INVOKED
namespace numbrix {
inline constexpr const char* kAppTitle = NUMBRIX_APP_TITLE;
}  // namespace numbrix
#endif

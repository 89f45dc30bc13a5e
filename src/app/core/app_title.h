// SPDX-License-Identifier: MIT
// The product name, in one place: the window title the application sets, the
// host's window and application names, the frame's title in QML
// (AppInfo.title) and the version block of quantora.exe. Plain preprocessor
// text with include guards, so a resource script can include it too.
#ifndef NUMBRIX_APP_MAIN_APP_TITLE_H
#define NUMBRIX_APP_MAIN_APP_TITLE_H

#define NUMBRIX_APP_TITLE "Numbrix"

#ifndef RC_INVOKED
namespace numbrix {
inline constexpr const char* kAppTitle = NUMBRIX_APP_TITLE;
}  // namespace numbrix
#endif

#endif  // NUMBRIX_APP_MAIN_APP_TITLE_H

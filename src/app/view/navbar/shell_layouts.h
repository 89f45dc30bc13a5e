// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix {

// The shell's two layouts: from this window width on, the rail beside the
// content (WideNavLayout), below it the paged view under a floating tab bar
// (NarrowNavLayout).
inline constexpr double kWideShellMinWidth = 650;

// The file of the layout for a shell of `width`, as the frame loader compiles
// it ahead of the shell and the shell loads it: only the layout in use is
// compiled.
constexpr const char* shellLayoutUrl(double width) {
    return width >= kWideShellMinWidth ? "qrc:/qt/qml/Numbrix/view/navbar/WideNavLayout.qml"
                                       : "qrc:/qt/qml/Numbrix/view/navbar/NarrowNavLayout.qml";
}

}  // namespace numbrix

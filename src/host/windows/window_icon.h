// SPDX-License-Identifier: MIT
#pragma once

class QWindow;

namespace numbrix::windows {

// Gives the window (and the application's later windows) the icon that
// quantora.exe carries, for its title bar and taskbar button.
void setWindowIconFromResources(QWindow& window);

}  // namespace numbrix::windows

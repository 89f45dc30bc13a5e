// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

namespace numbrix::windows {

// Asks the screen reader (Narrator, NVDA, JAWS) to say `text` for the
// window `window`: a UI Automation notification event raised on the
// window's host provider, the newest replacing any not yet spoken. False
// when it could not be raised: no UI Automation client listens (nothing is
// sent then), the system predates notifications (Windows 10 1709), or the
// call failed. UIAutomationCore.dll is looked up when first needed, so
// nothing of it is loaded for a program that never announces.
bool raiseUiaNotification(HWND window, const std::wstring& text);

}  // namespace numbrix::windows

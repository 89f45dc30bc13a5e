// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

namespace numbrix {

// Opens the real settings store in the Documents folder and installs it for
// the controllers; `opened` runs on the UI thread once it is open.
void openSettingsStore(std::function<void()> opened);

// Writes what is still pending; called when the window closes.
void flushSettingsStore();

}  // namespace numbrix

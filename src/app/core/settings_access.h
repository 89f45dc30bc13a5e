// SPDX-License-Identifier: MIT
#pragma once

#include "storage/key_value_store.h"

namespace numbrix {

// The store the controllers remember their units in. Start-up and the
// command-line companion install the real settings store; tests install a
// fake. Until one is installed, an in-memory store that persists nothing.
KeyValueStore& settingsStore();
void setSettingsStore(KeyValueStore* store);

}  // namespace numbrix

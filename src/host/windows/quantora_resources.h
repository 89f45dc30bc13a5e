// SPDX-License-Identifier: MIT
// Resource numbers shared by the resource script and the code that loads them.
#pragma once

#define NUMBRIX_APP_ICON 101

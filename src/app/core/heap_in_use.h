// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace numbrix {

// Bytes the C allocator has handed out and not had back, over all its
// arenas: the memory the program holds, without the free memory the
// allocator keeps for later (which the process's resident size includes).
// -1 where the allocator does not tell (it does with glibc).
qint64 heapInUseBytes();

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "app/core/heap_in_use.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace numbrix {

qint64 heapInUseBytes() {
#if defined(__GLIBC__)
    // Chunks in use in the arenas, and the large blocks mapped on their own.
    const struct mallinfo2 info = mallinfo2();
    return static_cast<qint64>(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

}  // namespace numbrix

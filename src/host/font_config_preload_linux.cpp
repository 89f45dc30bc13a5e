// SPDX-License-Identifier: MIT
#include "host/font_config_preload.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace numbrix::host {

FontConfigPreload::FontConfigPreload() {
    try {
        loading_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to spare: the GUI thread loads it when it first needs it.
    }
}

FontConfigPreload::~FontConfigPreload() {
    wait();
}

void FontConfigPreload::wait() {
    if (!loading_.joinable()) {
        return;
    }
    loading_.join();
#if defined(__GLIBC__)
    // The thread had a malloc arena of its own, which keeps the pages the
    // configuration parser freed (about 60 KiB) until another thread takes
    // the arena over: they go back to the system now.
    malloc_trim(0);
#endif
}

}  // namespace numbrix::host

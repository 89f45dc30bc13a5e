// SPDX-License-Identifier: MIT
#include "host/font_config_preload.h"

#include <gtest/gtest.h>

namespace numbrix::host {
namespace {

// A preload that nobody waits for is still joined when it goes, so a start
// that fails before the font database is used ends normally instead of
// terminating on a running thread.
TEST(FontConfigPreload, EndsCleanlyWhetherOrNotWaitedFor) {
    { FontConfigPreload unwaited; }
    FontConfigPreload preload;
    preload.wait();
    preload.wait();
}

}  // namespace
}  // namespace numbrix::host

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "child_process.h"

// Tries child mode first; a result of zero or more becomes the exit code and no tests run.
int main(int argc, char** argv) {
    const int childResult = numbrix::windows::testing::runChildMode(argc, argv);
    if (childResult >= 0) {
        return childResult;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// The full-disk seam of testing::limitWrites, shared by both file layers:
// every write asks first how much it may put on the disk.
namespace numbrix::platform_file::write_limit {

// How many of `wanted` bytes the next write may pass on; 0 means the disk is
// to be treated as full (only with wanted > 0).
std::size_t allowed(std::size_t wanted);

// Counts `bytes` that a write has put on the disk.
void consumed(std::size_t bytes);

}  // namespace numbrix::platform_file::write_limit

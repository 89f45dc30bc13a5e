// SPDX-License-Identifier: MIT
#include "storage/platform_file_write_limit.h"

#include "storage/platform_file.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace numbrix::platform_file {
namespace {

// Bytes still allowed; negative: no limit (the normal case).
std::atomic<std::int64_t> remaining{-1};

}  // namespace

namespace testing {

// An empty optional stores -1, which lifts the limit. Larger counts are capped at INT64_MAX, since
// the cast could otherwise turn them negative and so lift it too.
void limitWrites(std::optional<std::uint64_t> bytes) {
    remaining.store(bytes ? static_cast<std::int64_t>(std::min<std::uint64_t>(*bytes, INT64_MAX))
                          : -1);
}

}  // namespace testing

namespace write_limit {

// Only looks and reserves nothing; the budget shrinks when the writer reports its count to
// consumed().
std::size_t allowed(std::size_t wanted) {
    const std::int64_t left = remaining.load();
    if (left < 0) {
        return wanted;
    }
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(wanted, static_cast<std::uint64_t>(left)));
}

// A failed exchange reloads `left`, so concurrent writers' counts all add up. Subtracting at most
// `left` stops at 0: 3 left and 5 written gives 0, not -2, which would mean no limit.
void consumed(std::size_t bytes) {
    std::int64_t left = remaining.load();
    while (left >= 0) {
        const std::int64_t next = left - static_cast<std::int64_t>(std::min<std::uint64_t>(
                                             bytes, static_cast<std::uint64_t>(left)));
        if (remaining.compare_exchange_weak(left, next)) {
            return;
        }
    }
}

}  // namespace write_limit
}  // namespace numbrix::platform_file

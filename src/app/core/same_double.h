// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace numbrix {

// Whether storing `next` over `current` leaves everything a screen shows as it
// was, so no change is notified: the same value with the same sign of zero
// (0 and -0 are written differently), and NaN kept as NaN. A controller's
// setter notifies only when this is false.
inline bool sameDouble(double current, double next) {
    if (std::isnan(current) || std::isnan(next)) {
        return std::isnan(current) && std::isnan(next);
    }
    return current == next && std::signbit(current) == std::signbit(next);
}

}  // namespace numbrix

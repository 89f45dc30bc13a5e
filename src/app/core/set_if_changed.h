// SPDX-License-Identifier: MIT
#pragma once

#include <type_traits>

#include "app/core/same_double.h"

namespace numbrix {

// Whether `next` would change what a screen shows of `current`: equality,
// except for doubles, where 0 and -0 differ and NaN stays NaN (sameDouble).
template <class Value>
bool sameValue(const Value& current, const Value& next) {
    return current == next;
}

inline bool sameValue(double current, double next) {
    return sameDouble(current, next);
}

// The setter of a notifying property: stores `next` in `field` and emits
// `changed` on `owner` only when the value changes, so bindings and screen
// readers hear of real changes alone. True when it changed.
//
//     setIfChanged(*this, amount_, text, &GSTController::amountChanged);
template <class Owner, class Value, class Signal>
bool setIfChanged(Owner& owner, Value& field, const std::type_identity_t<Value>& next,
                  Signal changed) {
    if (sameValue(field, next)) {
        return false;
    }
    field = next;
    emit(owner.*changed)();
    return true;
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "host/windows/com_apartment.h"

#include <objbase.h>

namespace numbrix::windows {

ComApartment::ComApartment() {
    // S_FALSE means an apartment of the same kind already existed; it still
    // counts and has to be balanced by CoUninitialize.
    initialised_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

ComApartment::~ComApartment() {
    if (initialised_) {
        ::CoUninitialize();
    }
}

bool inSingleThreadedApartment() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    return SUCCEEDED(::CoGetApartmentType(&type, &qualifier)) &&
           (type == APTTYPE_STA || type == APTTYPE_MAINSTA);
}

}  // namespace numbrix::windows

// SPDX-License-Identifier: MIT
#pragma once

namespace numbrix::windows {

// Makes the calling thread a COM single-threaded apartment for the lifetime
// of the object, as the window, the web view and the shell dialogs expect on
// the UI thread. COM is uninitialised only when this object initialised it, so
// a thread that already had another apartment keeps its own balance.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    bool initialised() const { return initialised_; }

private:
    bool initialised_ = false;
};

// Whether the calling thread is in a single-threaded apartment (the process's
// main one or another), as the system reports it.
bool inSingleThreadedApartment();

}  // namespace numbrix::windows

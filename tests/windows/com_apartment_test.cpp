// SPDX-License-Identifier: MIT
#include "host/windows/com_apartment.h"

#include <objbase.h>

#include <gtest/gtest.h>

#include <thread>

namespace numbrix::windows {
namespace {

// The apartment kind of the calling thread, or -1 when COM is not initialised.
// The process's first single-threaded apartment is its main one; both kinds
// count as single-threaded here.
int apartmentKind() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    if (FAILED(::CoGetApartmentType(&type, &qualifier))) {
        return -1;
    }
    return type == APTTYPE_MAINSTA ? APTTYPE_STA : static_cast<int>(type);
}

// Each case runs on a fresh thread so the test thread's COM state never leaks.
template <typename Body>
void onFreshThread(Body body) {
    std::thread worker(body);
    worker.join();
}

TEST(ComApartment, SingleThreadedForItsLifetimeAndUninitialisedAfter) {
    onFreshThread([] {
        ASSERT_EQ(apartmentKind(), -1);
        {
            ComApartment com;
            EXPECT_TRUE(com.initialised());
            EXPECT_EQ(apartmentKind(), APTTYPE_STA);
        }
        EXPECT_EQ(apartmentKind(), -1);
    });
}

TEST(ComApartment, NestedInsideAnotherSingleThreadedApartmentKeepsTheBalance) {
    onFreshThread([] {
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        {
            ComApartment com;
            EXPECT_TRUE(com.initialised());
        }
        EXPECT_EQ(apartmentKind(), APTTYPE_STA);  // the outer initialisation still holds
        ::CoUninitialize();
        EXPECT_EQ(apartmentKind(), -1);
    });
}

TEST(ComApartment, ThreadAlreadyInMultiThreadedApartmentIsLeftAlone) {
    onFreshThread([] {
        ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, COINIT_MULTITHREADED)));
        {
            ComApartment com;
            EXPECT_FALSE(com.initialised());
        }
        // Had the object uninitialised anyway, this thread would have lost COM.
        EXPECT_EQ(apartmentKind(), APTTYPE_MTA);
        ::CoUninitialize();
    });
}

TEST(ComApartment, ReportsWhetherTheThreadIsSingleThreaded) {
    const struct {
        const char* name;
        bool initialise;
        DWORD model;
        bool singleThreaded;
    } cases[] = {
        {"no COM", false, 0, false},
        {"single-threaded", true, COINIT_APARTMENTTHREADED, true},
        {"multi-threaded", true, COINIT_MULTITHREADED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        onFreshThread([&c] {
            if (c.initialise) {
                ASSERT_TRUE(SUCCEEDED(::CoInitializeEx(nullptr, c.model)));
            }
            EXPECT_EQ(inSingleThreadedApartment(), c.singleThreaded);
            if (c.initialise) {
                ::CoUninitialize();
            }
        });
    }
}

}  // namespace
}  // namespace numbrix::windows

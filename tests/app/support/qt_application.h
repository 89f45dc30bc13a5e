// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

class QGuiApplication;

namespace numbrix::test {

// The one application object of the test process, created on first use. It is
// a QGuiApplication (offscreen platform unless QT_QPA_PLATFORM says otherwise)
// so tests of controllers and of QML-facing types can share it.
QGuiApplication& ensureApplication();

// Base fixture for tests that need the application object (event loop,
// deferred deletion, timers).
class QtApplicationTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensureApplication(); }
};

// Runs posted events, including deferred deletions, until none are left.
void processPendingEvents();

}  // namespace numbrix::test

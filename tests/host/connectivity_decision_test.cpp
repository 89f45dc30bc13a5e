// SPDX-License-Identifier: MIT
// Also built into the Windows tests and run under Wine.
#include "host/connectivity_decision.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace numbrix::host {
namespace {

using R = Reachability;
using M = TransportMedium;
using S = SystemConnectivity;

// One report of the backend, what the system would say if asked, and what
// the application must hear. The first step of a case is the start-up query.
struct Step {
    R reachability;
    M medium;
    // What the system callback returns if it is called. Where asksSystem is false it must have no
    // effect: the first case says connected, yet "none" is heard.
    S system;
    // Empty when the application must hear nothing.
    std::optional<std::string> heard;
    // Whether this step must call the system, and then exactly once.
    bool asksSystem;
};

struct DecisionCase {
    const char* name;
    std::vector<Step> steps;
};

// GoogleTest finds this by argument-dependent lookup and shows the case name in place of the raw
// bytes of the struct.
void PrintTo(const DecisionCase& c, std::ostream* os) {
    *os << c.name;
}

// No report at all, as opposed to "none", which is a report of being offline.
const std::optional<std::string> kNothing;

// A known reachability settles the matter alone: disconnected is "none" whatever the medium, and
// the others name the medium, with cellular heard as "mobile" and unknown as "other". Only an
// unknown reachability asks the system: offline gives "none", connected gives the medium,
// unavailable gives nothing. A second disconnected report in a row is not heard again.
const DecisionCase kCases[] = {
    {"offline", {{R::disconnected, M::unknown, S::connected, "none", false}}},
    {"online over wifi", {{R::online, M::wifi, S::offline, "wifi", false}}},
    {"online over ethernet", {{R::online, M::ethernet, S::unavailable, "ethernet", false}}},
    {"mobile", {{R::online, M::cellular, S::unavailable, "mobile", false}}},
    {"local network only", {{R::local, M::ethernet, S::unavailable, "ethernet", false}}},
    {"site, medium unknown", {{R::site, M::unknown, S::unavailable, "other", false}}},
    {"unknown first answer, system offline", {{R::unknown, M::unknown, S::offline, "none", true}}},
    {"unknown first answer, system connected", {{R::unknown, M::wifi, S::connected, "wifi", true}}},
    {"unknown first answer, system cannot tell",
     {{R::unknown, M::ethernet, S::unavailable, kNothing, true}}},
    {"unplugged, then the medium report of the same change",
     {{R::online, M::wifi, S::unavailable, "wifi", false},
      {R::disconnected, M::wifi, S::unavailable, "none", false},
      {R::disconnected, M::unknown, S::unavailable, kNothing, false}}},
    {"offline at start, back online, offline again",
     {{R::disconnected, M::unknown, S::unavailable, "none", false},
      {R::online, M::ethernet, S::unavailable, "ethernet", false},
      {R::online, M::wifi, S::unavailable, "wifi", false},
      {R::disconnected, M::unknown, S::unavailable, "none", false}}},
    {"later unknown reports ask the system",
     {{R::online, M::wifi, S::unavailable, "wifi", false},
      {R::unknown, M::wifi, S::offline, "none", true},
      {R::unknown, M::wifi, S::unavailable, kNothing, true},
      {R::unknown, M::wifi, S::connected, "wifi", true}}},
    {"cannot tell at start, a later answer is heard",
     {{R::unknown, M::unknown, S::unavailable, kNothing, true},
      {R::disconnected, M::unknown, S::unavailable, "none", false}}},
};

class ConnectivityDecisionTest : public ::testing::TestWithParam<DecisionCase> {};

TEST_P(ConnectivityDecisionTest, HearsWhatTheSourcesCanTell) {
    S system = S::unavailable;
    int asked = 0;
    // The callback reads `system` by reference, so each step can set its answer just before it
    // reports.
    ConnectivityDecision decision([&] {
        ++asked;
        return system;
    });
    // One decision object runs through all steps of a case, because what is heard may depend on
    // the steps before. Only the first step goes to firstAnswer().
    bool first = true;
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(first ? "first answer" : "later change");
        system = step.system;
        // Cleared for each step, so that the count below covers this step alone.
        asked = 0;
        const std::optional<std::string> heard =
            first ? decision.firstAnswer(step.reachability, step.medium)
                  : decision.change(step.reachability, step.medium);
        EXPECT_EQ(heard, step.heard);
        EXPECT_EQ(asked, step.asksSystem ? 1 : 0);
        first = false;
    }
}

// GoogleTest accepts only ASCII letters, digits and underscores in these names, and they must be
// unique. Every character that is not a letter becomes an underscore: "site, medium unknown" turns
// into site__medium_unknown. Case names that differ only in digits or punctuation would therefore
// collide.
INSTANTIATE_TEST_SUITE_P(Table, ConnectivityDecisionTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c != '\0'; ++c) {
                                 const bool plain =
                                     (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z');
                                 name += plain ? *c : '_';
                             }
                             return name;
                         });

TEST(ConnectivityDecisionTest, WithoutASystemToAskUnknownIsNoAnswer) {
    // Without a callback an unknown state counts as no answer, even though the medium says wifi. A
    // later definite report is still heard.
    ConnectivityDecision decision(nullptr);
    EXPECT_EQ(decision.firstAnswer(R::unknown, M::wifi), kNothing);
    EXPECT_EQ(decision.change(R::online, M::wifi), std::optional<std::string>("wifi"));
}

}  // namespace
}  // namespace numbrix::host

// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/result_rule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace numbrix {
namespace {

// Checks how a converted number is written under each converter's rule. Every table entry pairs a
// rule and a value with the exact text wanted, and one parameterised test passes them through
// resultText. Between a rule's bounds the text is plain, outside them it is exponential, and the
// rules differ in bounds, digits, trimming and grouping.
struct RuleCase {
    const char* label;
    ResultRule rule;
    double x;
    const char* expected;
};

constexpr double kInf = std::numeric_limits<double>::infinity();

const RuleCase kRuleCases[] = {
    // Zero of either sign, whatever the rule.
    {"area zero", kAreaRule, 0.0, "0"},
    {"time negative zero", kTimeRule, -0.0, "0"},
    {"temperature negative zero", kTemperatureRule, -0.0, "0"},
    // Area: eight fixed digits trimmed, plain from 1e-4 to 1e8 inclusive.
    {"area lower bound", kAreaRule, 1e-4, "0.0001"},
    {"area below lower bound", kAreaRule, 9.9e-5, "9.90e-5"},
    {"area square metre in km2", kAreaRule, 1e-6, "1.00e-6"},
    {"area upper bound", kAreaRule, 1e8, "100000000"},
    {"area above upper bound", kAreaRule, 100000001.0, "1.00e+8"},
    {"area trims zeros", kAreaRule, 5000.0, "5000"},
    {"area rounds to eight", kAreaRule, 2.0 / 3.0, "0.66666667"},
    {"area negative", kAreaRule, -0.01, "-0.01"},
    {"area negative tiny", kAreaRule, -1e-6, "-1.00e-6"},
    // Data size: pattern text, two-digit exponential kept as is.
    {"data pattern", kDataRule, 1.0 / 1024.0, "0.00097656"},
    {"data petabyte", kDataRule, 1125899906842624.0, "1.13e+15"},
    {"data just above 1e8", kDataRule, 102400000.0, "1.02e+8"},
    {"data no grouping", kDataRule, 1234567.0, "1234567"},
    // Length, mass, speed: plain from 1e-6, six-digit exponential untrimmed.
    {"length lower bound", kLengthMassSpeedRule, 1e-6, "0.000001"},
    {"length below lower bound", kLengthMassSpeedRule, 1e-9, "1.000000e-9"},
    {"length upper bound", kLengthMassSpeedRule, 1e8, "100000000"},
    {"length above upper bound", kLengthMassSpeedRule, 100001000.0, "1.000010e+8"},
    {"length negative follows magnitude", kLengthMassSpeedRule, -1e-9, "-1.000000e-9"},
    {"length carry into integer", kLengthMassSpeedRule, 0.999999999, "1"},
    {"length infinity", kLengthMassSpeedRule, kInf, "Infinity"},
    {"length negative infinity", kLengthMassSpeedRule, -kInf, "-Infinity"},
    // Volume: exponential mantissa trimmed, a bare point dropped.
    {"volume trimmed to integer mantissa", kVolumeRule, 1e9, "1e+9"},
    {"volume trimmed mantissa", kVolumeRule, 1.5e9, "1.5e+9"},
    {"volume plain", kVolumeRule, 1000.0, "1000"},
    {"volume infinity", kVolumeRule, kInf, "Infinity"},
    // Time: eight-digit exponential, trimmed.
    {"time year in picoseconds", kTimeRule, 3.1536e19, "3.1536e+19"},
    {"time nanosecond in days", kTimeRule, 1e-9 / 86400.0, "1.15740741e-14"},
    {"time hour in minutes", kTimeRule, 60.0, "60"},
    // Temperature: grouped pattern, trimmed eight-digit exponential.
    {"temperature grouped", kTemperatureRule, 221761.13, "221,761.13"},
    {"temperature negative grouped", kTemperatureRule, -1234567.5, "-1,234,567.5"},
    {"temperature upper bound", kTemperatureRule, 1e8, "100,000,000"},
    {"temperature large", kTemperatureRule, 1800000032.0, "1.80000003e+9"},
    {"temperature tiny", kTemperatureRule, 1e-7, "1e-7"},
};

class ResultRuleTest : public ::testing::TestWithParam<RuleCase> {};

TEST_P(ResultRuleTest, WritesTheConvertedValue) {
    const RuleCase& c = GetParam();
    // The label goes into the failure message because the generated tests are told apart only by
    // their place in the table.
    EXPECT_EQ(resultText(c.x, c.rule), c.expected) << c.label;
}

// Test names end in the entry's index, so inserting a row renumbers those after it.
INSTANTIATE_TEST_SUITE_P(AllRules, ResultRuleTest, ::testing::ValuesIn(kRuleCases));

}  // namespace
}  // namespace numbrix

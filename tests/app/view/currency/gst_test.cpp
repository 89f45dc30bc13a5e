// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <limits>

#include "app/view/currency/gst_controller.h"
#include "app/view/currency/gst_math.h"

namespace numbrix {
namespace {

// Checks a tax calculator from the bare sum up to the screen's controller. The first two tests
// call gstFor and formatGst directly with tables of inputs. The others share a fixture that builds
// a new GSTController for each test, so no amount or rate carries over. They type a price key by
// key, pick a rate, then read back the values or texts, and signal spies count what was announced.
TEST(GstMath, AddsTaxOnTopAndHalvesIt) {
    struct Case {
        double amount;
        int rate;
        double total;
        double half;
    };
    const Case cases[]{
        {1000, 18, 1180, 90},
        {0, 28, 0, 0},
        {200, 3, 206, 3},
    };
    for (const auto& c : cases) {
        // At 18 percent, 1000 carries 180 of tax, so the total is 1180 and each half is 90. The
        // doubles are compared exactly, without a tolerance.
        const GstResult result = gstFor(c.amount, c.rate);
        EXPECT_EQ(result.total, c.total) << c.amount << " at " << c.rate;
        EXPECT_EQ(result.halfGst, c.half) << c.amount << " at " << c.rate;
    }
}

TEST(GstFormat, GroupsThousandsAndKeepsUpToEightFractionDigits) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[]{
        {1180, "1,180"},
        {90, "90"},
        {0, "0"},
        {104.9895, "104.9895"},
        {2.49975, "2.49975"},
        {1234567.5, "1,234,567.5"},
        {0.0015, "0.0015"},
        {0.123456789, "0.12345679"},
        {999.999999999, "1,000"},  // the fraction rounds up into the integer part
        {inf, "Infinity"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatGst(c.value), c.text) << c.text;
    }
}

class GstControllerTest : public ::testing::Test {
protected:
    void type(const char* keys) {
        // Sends one character per call, as single key presses would, up to the terminating zero.
        for (const char* k = keys; *k; ++k) {
            controller.addNumber(QString(QChar(*k)));
        }
    }
    GSTController controller;
};

TEST_F(GstControllerTest, StartsAtZeroWithFivePercent) {
    EXPECT_EQ(controller.amount(), "0");
    EXPECT_EQ(controller.selectedRate(), 5);
    EXPECT_EQ(controller.totalText(), "0");
    EXPECT_EQ(controller.halfGstText(), "0");
    EXPECT_EQ(controller.rateOptions(), QList<int>({3, 5, 12, 18, 28}));
}

TEST_F(GstControllerTest, TypedPriceAndRateGiveShownResults) {
    type("1000");
    EXPECT_TRUE(controller.selectGST(18));
    EXPECT_EQ(controller.totalText(), "1,180");
    EXPECT_EQ(controller.halfGstText(), "90");

    controller.clearAll();
    // Here the rate comes before the digits, the reverse of the first half, so both orders must
    // end in up-to-date results. The tax on 99.99 is 4.9995, which gives 104.9895 and halves of
    // 2.49975.
    EXPECT_TRUE(controller.selectGST(5));
    type("99.99");
    EXPECT_EQ(controller.amount(), "99.99");
    EXPECT_EQ(controller.totalText(), "104.9895");
    EXPECT_EQ(controller.halfGstText(), "2.49975");
}

TEST_F(GstControllerTest, UnofferedRateIsRefused) {
    type("100");
    // Attached after typing, so it counts only what the refused pick would emit.
    QSignalSpy spy(&controller, &GSTController::selectedRateChanged);
    EXPECT_FALSE(controller.selectGST(7));
    EXPECT_EQ(controller.selectedRate(), 5);
    EXPECT_EQ(spy.count(), 0);
}

TEST_F(GstControllerTest, AddDotDoesNotRecalculate) {
    type("10");
    QSignalSpy total(&controller, &GSTController::totalChanged);
    controller.addDot();
    EXPECT_EQ(controller.amount(), "10.");
    // The total was already 10.5 from "10" at 5 percent, and the trailing point does not alter the
    // value.
    EXPECT_EQ(total.count(), 0);
    EXPECT_EQ(controller.total(), 10.5);
}

TEST_F(GstControllerTest, ClearKeepsTheRateAndZeroesTheResults) {
    type("250");
    controller.selectGST(28);
    // 250 plus 28 percent is 320; a nonzero start is what makes the later zeros prove anything.
    ASSERT_EQ(controller.total(), 320);
    QSignalSpy rate(&controller, &GSTController::selectedRateChanged);
    controller.clearAll();
    EXPECT_EQ(controller.selectedRate(), 28);
    EXPECT_EQ(rate.count(), 0);
    EXPECT_EQ(controller.amount(), "0");
    EXPECT_EQ(controller.total(), 0.0);
    EXPECT_EQ(controller.halfGst(), 0.0);
}

TEST_F(GstControllerTest, RateChangeOnZeroLeavesResultsUnnotified) {
    QSignalSpy total(&controller, &GSTController::totalChanged);
    controller.selectGST(12);
    EXPECT_EQ(controller.total(), 0.0);
    // Zero taxed at 12 percent is still zero, so there is no new total to announce.
    EXPECT_EQ(total.count(), 0);
}

}  // namespace
}  // namespace numbrix

// SPDX-License-Identifier: MIT
// What a screen reader is told while the keys are pressed: the result "="
// shows, and that the history was cleared; nothing while typing.
#include <gtest/gtest.h>

#include <memory>

#include "app/core/announcer.h"
#include "app/view/calculator/calculator.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

class CalculatorAnnouncements : public test::QtApplicationTest {
protected:
    void SetUp() override {
        test::processPendingEvents();
        Announcer::instance().setOutput([this](const QString& text) { said.append(text); });
    }
    void TearDown() override {
        test::processPendingEvents();
        Announcer::instance().setOutput({});
    }
    // Presses the keys one by one, letting each say what it says.
    void pressKeys(Calculator& calculator, const char* keys) {
        for (const QString& key : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
            calculator.press(key);
            Announcer::instance().flush();
        }
    }
    QStringList said;
};

TEST_F(CalculatorAnnouncements, ResultsAndClearedHistoryAreSaid) {
    struct Case {
        CalculatorKind kind;
        const char* keys;
        QStringList said;
    };
    const Case cases[] = {
        {CalculatorKind::standard, "2 + 2 =", {"equals 4"}},
        {CalculatorKind::standard, "1 2 × 3 + 4 =", {"equals 40"}},
        {CalculatorKind::standard, "5 - 9 =", {"equals minus 4"}},
        {CalculatorKind::standard, "7 + 2", {}},  // the live preview is not announced
        {CalculatorKind::standard, "2 + 2 = C C", {"equals 4", "history cleared"}},
        {CalculatorKind::standard, "7 C", {}},  // no history: nothing was cleared
        {CalculatorKind::scientific, "3 × 4 =", {"equals 12"}},
        {CalculatorKind::scientific, "sin =", {"Error"}},
        {CalculatorKind::scientific, "1 + 1 = 5 C C", {"equals 2", "history cleared"}},
    };
    for (const Case& c : cases) {
        said.clear();
        std::unique_ptr<Calculator> calculator;
        if (c.kind == CalculatorKind::scientific) {
            calculator = std::make_unique<ScientificControllers>();
        } else {
            calculator = std::make_unique<CalculatorController>();
        }
        pressKeys(*calculator, c.keys);
        EXPECT_EQ(said, c.said) << c.keys;
    }
}

}  // namespace
}  // namespace numbrix

// SPDX-License-Identifier: MIT
// What a screen reader is told after each key of a converter or an everyday
// tool: the result the key changed, once per key.
#include <gtest/gtest.h>

#include <QStringList>

#include "app/core/announcer.h"
#include "app/view/currency/currency_controller.h"
#include "app/view/currency/gst_controller.h"
#include "app/view/menu/discount/discount_controller.h"
#include "support/memory_key_value_store.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"
#include "view/menu/converter/converter_script.h"

namespace numbrix::test {
namespace {

// Presses keys on converters and everyday tools and collects what the Announcer says in a list, in
// order. Setup routes the shared Announcer's output into that list, pressKeys flushes after each
// key so that its announcement lands before the next key, and the tests compare the list or its
// last entry with the expected results.
class KeyResultAnnouncement : public QtApplicationTest {
protected:
    void SetUp() override {
        // Runs events left from earlier work before the list is connected, so that their output is
        // not counted here.
        processPendingEvents();
        Announcer::instance().setOutput([this](const QString& text) { said.append(text); });
    }
    void TearDown() override {
        processPendingEvents();
        // The callback captures this fixture, while the Announcer is shared between tests, so the
        // output must be reset before the fixture is destroyed.
        Announcer::instance().setOutput({});
    }
    // Presses the space-separated keys one by one, each as its own turn.
    void pressKeys(KeypadController& controller, const char* keys) {
        for (const QString& key : QString::fromUtf8(keys).split(u' ', Qt::SkipEmptyParts)) {
            controller.press(key);
            Announcer::instance().flush();
        }
    }
    QStringList said;
};

TEST_F(KeyResultAnnouncement, AConverterSaysItsOtherRowAfterEachKey) {
    struct Case {
        const char* controller;
        const char* units;  // picked first, silently (converter_script.h steps)
        const char* keys;
        QStringList said;
    };
    const Case cases[] = {
        {"LengthController", "", "5 0", {"5000 Meter", "50000 Meter"}},
        {"LengthController", "row1", "1", {"0.001 Kilometer"}},  // the first row is the other
        {"LengthController", "", "5 ⌫ AC", {"5000 Meter", "0 Meter", "0 Meter"}},
        {"TempController",
         "from:\u00b0C to:\u00b0F",
         "4 0 +/-",
         {"39.2 Fahrenheit", "104 Fahrenheit", "-40 Fahrenheit"}},
    };
    for (const Case& c : cases) {
        // Fresh settings and a fresh host keep one case's units from being remembered in the next.
        ScopedMemorySettings settings;
        ConverterHost host;
        TwoRowConverter& converter = host.obtain(c.controller);
        runScript(converter, QString::fromUtf8(c.units));
        Announcer::instance().flush();
        said.clear();
        pressKeys(converter, c.keys);
        EXPECT_EQ(said, c.said) << c.controller << " " << c.keys;
    }
}

TEST_F(KeyResultAnnouncement, ToolsSayTheirResults) {
    DiscountController discount;
    pressKeys(discount, "2 0 0");
    discount.setActiveRow(1);
    pressKeys(discount, "1 5");
    EXPECT_EQ(said.back(), "Final Price 170, You save: 30");
    // Five digits give five entries, so the row change between them says nothing. 15 % of 200 is
    // 30.
    EXPECT_EQ(said.size(), 5) << said.join(u'|').toStdString();

    said.clear();
    GSTController gst;
    pressKeys(gst, "1 0 0 0");
    ASSERT_TRUE(gst.selectGST(18));
    // Backspace turns 1000 into 100; 18 % of it is 18, split into halves of 9, and the total is
    // 118.
    pressKeys(gst, "⌫");
    EXPECT_EQ(said.back(), "Final price 118, CGST/SGST: 9");

    said.clear();
    CurrencyController currency;
    currency.onInit();  // AUD, BDT and BRL
    pressKeys(currency, "AC 2");
    ASSERT_EQ(said.size(), 2);
    // The expected text is built from the controller's own amounts, so no exchange rate is fixed
    // here.
    EXPECT_TRUE(said.back().startsWith(currency.amount(1) + " " + currency.rowName(1) + ", "))
        << said.back().toStdString();
    EXPECT_TRUE(said.back().endsWith(currency.amount(2) + " " + currency.rowName(2)))
        << said.back().toStdString();
    // Rules out a match on rows where nothing was converted.
    EXPECT_NE(currency.amount(1), "0");
}

}  // namespace
}  // namespace numbrix::test

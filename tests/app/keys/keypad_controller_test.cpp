// SPDX-License-Identifier: MIT
// The tools typed into from a keypad take its key labels one way,
// KeypadController::press: the screens hand every label on unread.
#include "app/keys/keypad_controller.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/view/currency/currency_controller.h"
#include "app/view/currency/gst_controller.h"
#include "app/view/menu/bmi/bmi_controller.h"
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/discount/discount_controller.h"
#include "support/memory_key_value_store.h"

namespace numbrix::test {
namespace {

struct PressCase {
    const char* controller;
    const char* keys;
    const char* shown;
};

// The text the tool's typed row shows.
QString shownText(Controller* controller) {
    if (auto* converter = qobject_cast<TwoRowConverter*>(controller)) {
        return converter->input();
    }
    if (auto* currency = qobject_cast<CurrencyController*>(controller)) {
        return currency->amount(0);
    }
    if (auto* gst = qobject_cast<GSTController*>(controller)) {
        return gst->amount();
    }
    if (auto* bmi = qobject_cast<BMIController*>(controller)) {
        return bmi->weight();
    }
    if (auto* discount = qobject_cast<DiscountController*>(controller)) {
        return discount->price();
    }
    return QStringLiteral("(not a keypad tool)");
}

TEST(KeypadControllerPress, ClearsErasesAndTypes) {
    const PressCase cases[] = {
        {"LengthController", "1 2 ⌫ 5", "15"},
        {"LengthController", "1 . 5 AC", "0"},
        {"NumberController", "1 0 1 ⌫", "10"},
        // The sign key is the temperature converter's own.
        {"TempController", "5 +/-", "-5"},
        {"TempController", "5 +/- +/-", "5"},
        // GST types a point without recomputing; it still shows.
        {"GSTController", "1 . 5", "1.5"},
        {"GSTController", "9 AC", "0"},
        {"CurrencyController", "7 5 ⌫", "7"},
        {"BMIController", "7 0", "70"},
        {"BMIController", "7 0 AC", "0"},
        {"DiscountController", "2 0 ⌫", "2"},
    };
    for (const PressCase& c : cases) {
        ScopedMemorySettings settings;
        ControllerRegistry registry;
        auto* tool = qobject_cast<KeypadController*>(
            obtainController(QString::fromLatin1(c.controller), registry));
        ASSERT_NE(tool, nullptr) << c.controller;
        for (const QString& key : QString::fromUtf8(c.keys).split(u' ', Qt::SkipEmptyParts)) {
            tool->press(key);
        }
        EXPECT_EQ(shownText(tool), QString::fromUtf8(c.shown))
            << c.controller << " [" << c.keys << "]";
    }
}

}  // namespace
}  // namespace numbrix::test

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/core/controller_factory.h"
#include "app/core/record_list_model.h"
#include "app/view/currency/currency_controller.h"

namespace numbrix {
namespace {

// The rows as the screen reads them, through the rows model.
QStringList codes(const CurrencyController& controller) {
    return controller.rows()->column("code");
}
// These are display texts, so the form matters as well as the value: the active row shows its
// input as typed, the converted rows have four decimals.
QStringList amounts(const CurrencyController& controller) {
    return controller.rows()->column("amount");
}

// GoogleTest builds a new fixture for each test, so every test starts from the state onInit
// leaves: AUD, BDT and BRL in rows 0 to 2, row 0 active with "1".
class CurrencyControllerTest : public ::testing::Test {
protected:
    void SetUp() override { controller.onInit(); }

    // Sends the keys one by one, as addNumber takes a single key. On a fresh entry the first digit
    // replaces the input and the following ones append, so "12" after onInit gives 12, not 112.
    void press(const QString& keys) {
        for (QChar key : keys) {
            controller.addNumber(QString(key));
        }
    }

    CurrencyController controller;
};

TEST_F(CurrencyControllerTest, StartsWithAudBdtBrlConverted) {
    EXPECT_EQ(codes(controller), QStringList({"AUD", "BDT", "BRL"}));
    // Rates are units per US dollar, so 1 AUD at 1.67 gives 109 / 1.67 = 65.2695 BDT.
    EXPECT_EQ(amounts(controller), QStringList({"1", "65.2695", "2.9641"}));
    EXPECT_EQ(controller.input(), "1");
    EXPECT_EQ(controller.activeRow(), 0);
    EXPECT_TRUE(controller.freshEntry());
    EXPECT_EQ(controller.pickerList().size(), 33);
}

TEST_F(CurrencyControllerTest, ConvertDoesNothingWhileARowHasNoCurrency) {
    CurrencyController bare;  // no onInit
    bare.addNumber("5");
    EXPECT_EQ(bare.input(), "5");
    // The input takes the 5, yet the amounts keep their starting values, because converting needs
    // a currency in the rows.
    EXPECT_EQ(amounts(bare), QStringList({"1", "0", "0"}));
    // A row without a currency shows the placeholders.
    const QVariantMap row = bare.rows()->get(2);
    EXPECT_EQ(row.value("code").toString(), "___");
    EXPECT_EQ(row.value("symbol").toString(), QString::fromUtf8("\U0001F3F3\uFE0F"));
    EXPECT_EQ(row.value("name").toString(), "Select");
    EXPECT_EQ(row.value("amount").toString(), "0");
}

TEST_F(CurrencyControllerTest, RowsModelFollowsTheRowsCurrenciesAndAmounts) {
    ASSERT_EQ(controller.rows()->count(), 3);
    EXPECT_EQ(controller.rows()->get(1), (QVariantMap{{"code", "BDT"},
                                                      {"symbol", QString::fromUtf8("\u09F3")},
                                                      {"name", "Bangladeshi Taka"},
                                                      {"amount", "65.2695"}}));
    // The spy is attached after the first reads, so it records just the signals of the selection
    // below.
    QSignalSpy changed(controller.rows(), &QAbstractItemModel::dataChanged);
    ASSERT_TRUE(controller.selectCurrency(2, "EUR"));
    // How many signals arrive is left open; at least one is required, or the loop below would pass
    // without checking anything.
    ASSERT_GE(changed.count(), 1);
    for (const QList<QVariant>& signal : changed) {
        EXPECT_EQ(signal.at(0).value<QModelIndex>().row(), 2) << "only row 2 changed";
    }
    EXPECT_EQ(controller.rows()->value(2, "name"), "Euro");
    EXPECT_EQ(controller.rows()->value(2, "amount"), "0.5150");
}

TEST_F(CurrencyControllerTest, PickerModelMarksTheShownCurrencies) {
    // The reference is kept across selections and filters, so the controller must update this one
    // model rather than replace it.
    RecordListModel& picker = *controller.pickerModel();
    ASSERT_EQ(picker.count(), 33);
    // Collects the marked codes in picker order, which is alphabetical by currency name and not
    // the order of the rows.
    auto shownCodes = [&] {
        QStringList shown;
        for (int row = 0; row < picker.count(); ++row) {
            if (picker.value(row, "shown").toBool()) {
                shown.append(picker.value(row, "code").toString());
            }
        }
        return shown;
    };
    EXPECT_EQ(shownCodes(), QStringList({"AUD", "BDT", "BRL"}));
    ASSERT_TRUE(controller.selectCurrency(0, "USD"));
    EXPECT_EQ(shownCodes(), QStringList({"BDT", "BRL", "USD"}));
    controller.filter("dol");
    EXPECT_EQ(picker.column("code"), QStringList({"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}));
    // BDT and BRL are still in their rows but filtered out of the list, so USD is the one mark
    // left. Filtering must keep the marks right.
    EXPECT_EQ(shownCodes(), QStringList({"USD"}));
}

TEST_F(CurrencyControllerTest, ActiveRowShowsInputOthersConvertFromIt) {
    controller.selectCurrency(0, "USD");
    controller.selectCurrency(1, "INR");
    controller.selectCurrency(2, "EUR");
    press("1");
    EXPECT_EQ(amounts(controller), QStringList({"1", "92.1700", "0.8600"}));
    press(".");
    // The active row shows the trailing point as typed, while "1." still counts as 1 and the other
    // rows stay the same.
    EXPECT_EQ(amounts(controller), QStringList({"1.", "92.1700", "0.8600"}));
}

TEST_F(CurrencyControllerTest, SetActiveRowCopiesAmountAndStartsAFreshEntry) {
    press("12");
    controller.setActiveRow(1);
    // The input becomes the converted text, 12 / 1.67 * 109 with four decimals, so it already
    // holds a point. The next press relies on that.
    EXPECT_EQ(controller.input(), controller.amount(1));
    EXPECT_TRUE(controller.freshEntry());
    const QStringList before = amounts(controller);
    press(".");  // the copied amount holds a point: nothing at all happens
    EXPECT_EQ(amounts(controller), before);
    EXPECT_TRUE(controller.freshEntry());
    // The entry is still fresh after the refused point, so the 1 replaces the copied amount: 100
    // BDT is 100 / 109 * 1.67 = 1.5321 AUD.
    press("100");
    EXPECT_EQ(amounts(controller), QStringList({"1.5321", "100", "4.5413"}));
}

TEST_F(CurrencyControllerTest, SetActiveRowToTheActiveRowOrOutOfRangeChangesNothing) {
    press("12");
    // Typing has ended the fresh entry; otherwise the loop could set the flag again without the
    // test noticing.
    ASSERT_FALSE(controller.freshEntry());
    QSignalSpy spy(&controller, &CurrencyController::activeRowChanged);
    // Row 0 is already active, and -1 and 3 lie just outside the three rows.
    for (int row : {0, -1, 3}) {
        controller.setActiveRow(row);
    }
    EXPECT_EQ(spy.count(), 0);
    EXPECT_FALSE(controller.freshEntry());
    EXPECT_EQ(controller.input(), "12");
}

TEST_F(CurrencyControllerTest, BackspaceAndClear) {
    press("7");
    controller.backspace();
    // Removing the last digit leaves "0", so the input does not become empty.
    EXPECT_EQ(controller.input(), "0");
    controller.clearAll();
    EXPECT_EQ(amounts(controller), QStringList({"0", "0.0000", "0.0000"}));
    EXPECT_TRUE(controller.freshEntry());
    press(".");
    EXPECT_EQ(controller.input(), "0.");
    controller.backspace();
    EXPECT_EQ(controller.input(), "0");
    // A lone "0" is replaced by the first digit: the input is "25" here, not "025".
    press("25");
    controller.backspace();
    EXPECT_EQ(controller.input(), "2");
    // Backspace does not touch the fresh-entry flag.
    controller.setActiveRow(2);
    controller.backspace();
    // Choosing row 2 made the entry fresh and the backspace left it so; a digit typed now would
    // replace the whole input instead of extending it.
    EXPECT_TRUE(controller.freshEntry());
}

TEST_F(CurrencyControllerTest, ClearKeepsActiveRowAndCurrencies) {
    controller.setActiveRow(2);
    controller.clearAll();
    EXPECT_EQ(controller.activeRow(), 2);
    EXPECT_EQ(codes(controller), QStringList({"AUD", "BDT", "BRL"}));
    // The active row holds the bare input "0", while the other two are converted and so carry four
    // decimals.
    EXPECT_EQ(amounts(controller), QStringList({"0.0000", "0.0000", "0"}));
}

TEST_F(CurrencyControllerTest, BackspaceIntoAnExponentCountsAsZero) {
    ASSERT_TRUE(controller.selectCurrency(0, "USD"));
    // AUD is free for row 1 only because row 0 has just given it up; with these two lines swapped
    // the selection would be refused.
    ASSERT_TRUE(controller.selectCurrency(1, "AUD"));
    press("1000000000000000000000");  // 1e21 dollars
    controller.setActiveRow(1);
    // From 1e21 on a converted amount is written with an exponent, and choosing the row copies
    // that text into the input, where backspace then cuts it character by character.
    ASSERT_EQ(controller.input(), "1.67e+21");
    controller.backspace();
    EXPECT_EQ(controller.amount(0), "100.0000");  // 1.67e+2 reads as 167
    controller.backspace();
    EXPECT_EQ(controller.input(), "1.67e+");
    EXPECT_EQ(controller.amount(0), "0.0000");  // not a number: counts as 0
}

TEST_F(CurrencyControllerTest, PickerRefusesACurrencyOfAnotherRow) {
    QSignalSpy spy(&controller, &CurrencyController::rowCurrenciesChanged);
    // Three separate reasons to refuse: BDT is in row 1, XXX is not in the table, and row 3 does
    // not exist.
    EXPECT_FALSE(controller.selectCurrency(0, "BDT"));
    EXPECT_FALSE(controller.selectCurrency(0, "XXX"));
    EXPECT_FALSE(controller.selectCurrency(3, "EUR"));
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(codes(controller), QStringList({"AUD", "BDT", "BRL"}));

    EXPECT_TRUE(controller.selectCurrency(0, "AUD"));  // its own: accepted, no change
    EXPECT_EQ(spy.count(), 0);
    EXPECT_EQ(amounts(controller), QStringList({"1", "65.2695", "2.9641"}));

    EXPECT_TRUE(controller.selectCurrency(0, "USD"));
    // A real change notifies once, and the accepted repeat above not at all.
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(amounts(controller), QStringList({"1", "109.0000", "4.9500"}));
    EXPECT_TRUE(controller.isShown("USD"));
    EXPECT_FALSE(controller.isShown("AUD"));
}

TEST_F(CurrencyControllerTest, FilterReplacesPickerListAndNotifiesOnlyOnChange) {
    QSignalSpy spy(&controller, &CurrencyController::pickerListChanged);
    controller.filter("dol");
    EXPECT_EQ(controller.pickerModel()->column("code"),
              QStringList({"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}));
    // The longer query finds the same six currencies, so no signal follows: what counts is the
    // resulting list, not the text searched for.
    controller.filter("dolla");
    EXPECT_EQ(spy.count(), 1);
    controller.filter("");
    EXPECT_EQ(controller.pickerModel()->column("code").size(), 33);
    EXPECT_EQ(spy.count(), 2);
}

// The search field writes searchText; the sheet's opening calls filter("").
// Either way in, the text and the list must describe the same search.
TEST_F(CurrencyControllerTest, SearchTextAndPickerListNeverDisagree) {
    struct Step {
        bool throughProperty;
        QString query;
        QStringList codes;  // empty: all 33
        int count;
    };
    // The steps share one controller, so each starts from the search before it and both ways in
    // are mixed. "kr" finds PKR and KRW by code.
    const Step steps[]{
        {true, "dol", {"AUD", "CAD", "HKD", "NZD", "SGD", "USD"}, 6},
        {false, "kr", {"DKK", "NOK", "PKR", "KRW", "SEK"}, 5},
        {true, "zz", {}, 0},
        {false, "", {}, 33},
        {true, "EUR", {"EUR"}, 1},
        {true, "", {}, 33},
        {true, QString(100000, QLatin1Char('x')), {}, 0},  // a huge paste matches nothing
    };
    for (const auto& step : steps) {
        if (step.throughProperty) {
            controller.setSearchText(step.query);
        } else {
            controller.filter(step.query);
        }
        // Only the first ten characters go into the message, since one query is 100000 characters
        // long.
        EXPECT_EQ(controller.searchText(), step.query) << step.query.left(10).toStdString();
        EXPECT_EQ(controller.pickerModel()->count(), step.count)
            << step.query.left(10).toStdString();
        // With no codes listed the count alone decides, which is enough for both 0 and 33.
        if (!step.codes.isEmpty()) {
            EXPECT_EQ(controller.pickerModel()->column("code"), step.codes);
        }
    }
}

TEST_F(CurrencyControllerTest, NotifiesOnlyOnRealChange) {
    QSignalSpy input(&controller, &CurrencyController::inputChanged);
    QSignalSpy amounts(&controller, &CurrencyController::amountsChanged);
    controller.addNumber("1");  // fresh "1" replaces "1"
    EXPECT_EQ(input.count(), 0);
    EXPECT_EQ(amounts.count(), 0);
    // The "1" before it ended the fresh entry although the text stayed the same, so this key
    // appends and gives "10".
    controller.addNumber("0");
    EXPECT_EQ(input.count(), 1);
    EXPECT_GE(amounts.count(), 1);
}

TEST(CurrencyControllerLifetime, EveryOpeningOfThePageStartsFromTheDefaults) {
    ControllerRegistry registry;
    // The page is pushed before the controller is asked for, and popping it ends that controller's
    // use. No onInit call is needed here: the controllers obtained already hold the default rows.
    registry.pagePushed("CurrencyConverterScreen");
    auto* first =
        qobject_cast<CurrencyController*>(obtainController("CurrencyController", registry));
    ASSERT_NE(first, nullptr);
    first->addNumber("9");
    first->selectCurrency(2, "EUR");
    registry.pagePopped();

    registry.pagePushed("CurrencyConverterScreen");
    auto* second =
        qobject_cast<CurrencyController*>(obtainController("CurrencyController", registry));
    // The cast gives null for an object of another class, so this check must come before the rows
    // are read.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(codes(*second), QStringList({"AUD", "BDT", "BRL"}));
    EXPECT_EQ(amounts(*second), QStringList({"1", "65.2695", "2.9641"}));
}

}  // namespace
}  // namespace numbrix

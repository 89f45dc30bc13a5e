// SPDX-License-Identifier: MIT
// The everyday calculators as `numbrix-cli convert` tools: currency, gst, bmi
// and discount. Each drives the very controller the screens use, hosted as
// the program hosts it (hosted_controller.h).
#include <QString>

#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/view/currency/currency_controller.h"
#include "app/view/currency/gst_controller.h"
#include "app/view/menu/bmi/bmi_controller.h"
#include "app/view/menu/discount/discount_controller.h"
#include "cli/convert_actions.h"
#include "cli/convert_tool.h"
#include "cli/hosted_controller.h"

namespace numbrix::cli {
namespace {

using Outcome = ConvertTool::Outcome;
using Json = nlohmann::ordered_json;

// Puts four calculators behind the ConvertTool interface, one class each. Every apply offers the
// action to the shared keypad handling first, then to the words of that tool, and answers Unknown
// when neither claims it. The classes keep no results of their own: state() reads everything back
// from the hosted controller. Text crosses between std::string and QString through the two helpers
// at the top, and the constants at the end tie each tool name to its class during static
// initialisation.
std::string utf8(const QString& text) {
    return text.toStdString();
}

// Takes the length explicitly, because views cut out of a longer action do not end in a zero byte.
QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// key:K, back, clear and row:N, with the keys of these tools (digits and the
// point).
template <class T>
std::optional<Outcome> applyKeypad(T& controller, std::string_view action, int rowCount) {
    // A template, because the argument is matched by its member functions and not by a common base
    // class; that is what lets GstKeypad stand in for a controller.
    return applyCommonAction(controller, action, KeypadKeys::Decimal, rowCount);
}

// A whole per cent from 0 to 100 ("rate:18"), or nothing.
std::optional<int> percentNumber(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so comparing stop with end rejects
    // trailing text: "18" gives 18, while "18%" and "18.5" leave characters over and give nothing.
    // "101" parses but is out of range, and a number too large for int sets the error code.
    if (text.empty() || error != std::errc() || stop != end || value < 0 || value > 100) {
        return std::nullopt;
    }
    return value;
}

// The GST calculator has a keypad but no rows.
struct GstKeypad {
    // Only borrowed: the adapter is built afresh inside each GstTool::apply and must not outlive
    // the controller.
    GSTController& controller;
    void addNumber(const QString& key) { controller.addNumber(key); }
    void backspace() { controller.backspace(); }
    void clearAll() { controller.clearAll(); }
    void setActiveRow(int) {}  // never called: there are no rows to name
};

class CurrencyTool final : public ConvertTool {
public:
    Outcome apply(const std::string& action) override {
        if (auto outcome = applyKeypad(controller_, action, CurrencyController::kRowCount)) {
            return *outcome;
        }
        if (auto query = actionArgument(action, "filter")) {
            // Counts as Applied whatever the text matches; the caller sees the effect in the
            // pickerList of state().
            controller_.filter(fromUtf8(*query));
            return Outcome::Applied;
        }
        if (auto pick = actionArgument(action, "currency")) {
            return pickCurrency(*pick);
        }
        return Outcome::Unknown;
    }

    Json state() const override {
        Json rows = Json::array();
        for (int row = 0; row < CurrencyController::kRowCount; ++row) {
            // As the screen shows the row, placeholders included.
            rows.push_back({{"code", utf8(controller_.rowCode(row))},
                            {"symbol", utf8(controller_.rowSymbol(row))},
                            {"name", utf8(controller_.rowName(row))},
                            {"amount", utf8(controller_.amount(row))}});
        }
        Json picker = Json::array();
        // Only the code of each currency goes out, in the order the controller lists them.
        for (const CurrencyUnit* currency : controller_.pickerList()) {
            picker.push_back(utf8(currency->code));
        }
        // The JSON library turns a braced list into an object when each element is a pair that
        // starts with a string. ordered_json then keeps the fields in the order written here, so
        // moving a line changes the output.
        return {{"input", utf8(controller_.input())},
                {"activeRow", controller_.activeRow()},
                {"rows", rows},
                {"pickerList", picker}};
    }

private:
    // "N:CODE": an unknown row or code is a usage error; a currency that
    // another row shows is the picker's refusal.
    Outcome pickCurrency(std::string_view pick) {
        // Splits at the first colon: "1:EUR" becomes the row text "1" and the code "EUR". Without
        // a colon there is no row to read, and the action is a usage error.
        const auto colon = pick.find(':');
        if (colon == std::string_view::npos) {
            return Outcome::Unknown;
        }
        const auto row = rowNumber(pick.substr(0, colon), CurrencyController::kRowCount);
        const QString code = fromUtf8(pick.substr(colon + 1));
        // Both parts are checked before the controller is asked, so that a false from
        // selectCurrency can be reported as Refused and not be confused with a mistyped row or
        // code.
        if (!row || findCurrency(code) == nullptr) {
            return Outcome::Unknown;
        }
        return controller_.selectCurrency(*row, code) ? Outcome::Applied : Outcome::Refused;
    }

    // The host must stay declared above the reference, which is bound to the hosted controller
    // during construction. The second argument names the page that the host opens for this
    // controller and closes again in its destructor.
    HostedController<CurrencyController> host_{"CurrencyController", "CurrencyConverterScreen"};
    CurrencyController& controller_ = *host_;
};

class GstTool final : public ConvertTool {
public:
    Outcome apply(const std::string& action) override {
        // The row count of 0 passed below goes with the adapter's empty setActiveRow.
        GstKeypad keypad{controller_};
        if (auto outcome = applyKeypad(keypad, action, 0)) {
            return *outcome;
        }
        if (auto rate = actionArgument(action, "rate")) {
            const auto value = percentNumber(*rate);
            // The && binds tighter than the conditional and stops early, so an empty value is
            // never dereferenced. A rate that parses but that the controller turns down is also
            // Unknown here, not Refused.
            return value && controller_.selectGST(*value) ? Outcome::Applied : Outcome::Unknown;
        }
        return Outcome::Unknown;
    }

    Json state() const override {
        return {{"amount", utf8(controller_.amount())},
                {"rate", controller_.selectedRate()},
                {"total", controller_.total()},
                {"halfGst", controller_.halfGst()},
                {"totalText", utf8(controller_.totalText())},
                {"halfGstText", utf8(controller_.halfGstText())}};
    }

private:
    HostedController<GSTController> host_{"GSTController", "GstConverterScreen"};
    GSTController& controller_ = *host_;
};

class BmiTool final : public ConvertTool {
public:
    Outcome apply(const std::string& action) override {
        if (auto outcome = applyKeypad(controller_, action, 2)) {
            return *outcome;
        }
        if (action == "go") {
            // Reported as Applied without looking at the outcome of the calculation, which can be
            // read from bmi, bmiText and category in state().
            controller_.calculateBMI();
            return Outcome::Applied;
        }
        // The controller decides which symbols it knows; a false from it becomes a usage error,
        // for weight and height alike.
        if (auto symbol = actionArgument(action, "weight")) {
            return controller_.updateWeightUnit(fromUtf8(*symbol)) ? Outcome::Applied
                                                                   : Outcome::Unknown;
        }
        if (auto symbol = actionArgument(action, "height")) {
            return controller_.updateHeightUnit(fromUtf8(*symbol)) ? Outcome::Applied
                                                                   : Outcome::Unknown;
        }
        return Outcome::Unknown;
    }

    Json state() const override {
        return {{"weight", utf8(controller_.weight())},
                {"height", utf8(controller_.height())},
                {"activeRow", controller_.activeRow()},
                {"bmi", controller_.bmi()},
                {"bmiText", utf8(controller_.formatBMI())},
                {"category", utf8(controller_.categoryLabel())},
                {"weightUnit", utf8(controller_.weightUnitSymbol())},
                {"heightUnit", utf8(controller_.heightUnitSymbol())}};
    }

private:
    // No page name is given, so this controller runs on the shell's page and the host has nothing
    // to pop when it goes.
    HostedController<BMIController> host_{"BMIController"};
    BMIController& controller_ = *host_;
};

// Has no action words beyond the shared keypad ones, with price and discount as its two rows.
class DiscountTool final : public ConvertTool {
public:
    Outcome apply(const std::string& action) override {
        if (auto outcome = applyKeypad(controller_, action, 2)) {
            return *outcome;
        }
        return Outcome::Unknown;
    }

    Json state() const override {
        return {{"price", utf8(controller_.price())},
                {"discount", utf8(controller_.discount())},
                {"activeRow", controller_.activeRow()},
                {"finalPrice", controller_.finalPrice()},
                {"saving", controller_.saving()},
                {"finalPriceText", utf8(controller_.finalPriceText())},
                {"savingText", utf8(controller_.savingText())}};
    }

private:
    HostedController<DiscountController> host_{"DiscountController"};
    DiscountController& controller_ = *host_;
};

// Registers a factory that builds a new Tool on every call. Each tool owns its host, and each host
// its own registry, so two instances do not share a controller. The true that comes back only
// serves to initialise the constants below.
template <class Tool>
bool registerTool(const char* name) {
    return registerConvertTool(name, [] { return std::make_unique<Tool>(); });
}

// One constant per tool; a new tool class needs its own line here to be found by name.
const bool currencyRegistered = registerTool<CurrencyTool>("currency");
const bool gstRegistered = registerTool<GstTool>("gst");
const bool bmiRegistered = registerTool<BmiTool>("bmi");
const bool discountRegistered = registerTool<DiscountTool>("discount");

}  // namespace
}  // namespace numbrix::cli

// SPDX-License-Identifier: MIT
#include "app/answers/answer_typing.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>

#include "app/answers/unit_tools.h"
#include "app/kit/typing_rule.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/currency/currency_controller.h"
#include "app/view/currency/currency_unit.h"
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/number/number_base.h"
#include "app/view/menu/temperature/temp_controller.h"
#include "numeric/number_text.h"

namespace numbrix::answers {
namespace {

// Replays a request on a controller through its own input calls, then reads the controller's state
// back to decide whether it took the request. A calculation goes in key by key after a "C" and is
// compared with the expression rebuilt from the keys. A conversion first has its tool and unit
// positions checked, then the units are set, the input emptied and the value typed character by
// character. Conversions refused by the early checks leave the controller untouched, while a false
// from the final comparison comes after it has changed.
bool isOperatorKey(const QString& key) {
    return key == u"+" || key == u"-" || key == u"\u00d7" || key == u"\u00f7";
}

// The expression the keys type: a point that starts a number comes as "0.".
QString typedExpression(const QStringList& keys) {
    QString out;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        // The keys ".", "5", "×", ".", "2" give "0.5×0.2", while the point of "1.5" follows a
        // digit and gains nothing.
        if (keys[i] == u"." && (i == 0 || isOperatorKey(keys[i - 1]))) {
            out.append(u'0');
        }
        out.append(keys[i]);
    }
    return out;
}

const UnitTool* toolOf(const ConversionRequest& request) {
    const std::vector<UnitTool>& tools = unitTools();
    if (request.tool < 0 || request.tool >= static_cast<int>(tools.size())) {
        return nullptr;
    }
    const UnitTool& tool = tools[static_cast<std::size_t>(request.tool)];
    const int count = static_cast<int>(tool.units.size());
    // The callers index the unit and currency tables with these positions and don't check them
    // again.
    if (request.fromUnit < 0 || request.fromUnit >= count || request.toUnit < 0 ||
        request.toUnit >= count) {
        return nullptr;
    }
    return &tool;
}

// Whether the typed input stands for the requested value.
bool showsValue(const QString& input, const QString& value, const UnitTool& tool,
                const ConversionRequest& request) {
    if (tool.kind == ToolKind::numberBase) {
        const int base = tool.units[static_cast<std::size_t>(request.fromUnit)].base;
        const auto typed = parseInBase(input.toStdString(), base);
        // Two failed parses would compare equal as empty optionals, so the typed one must hold a
        // value first.
        return typed && typed == parseInBase(value.toStdString(), base);
    }
    const std::optional<double> wanted = textToDouble(value.toStdString());
    return wanted && typedNumber(input) == *wanted;
}

}  // namespace

bool typeCalculation(CalculatorController& calculator, const CalculationRequest& request) {
    calculator.onButtonClick(QStringLiteral("C"));
    for (const QString& key : request.keys) {
        calculator.onButtonClick(key);
    }
    return !request.keys.isEmpty() && calculator.expression() == typedExpression(request.keys);
}

bool showConversion(TwoRowConverter& converter, const ConversionRequest& request) {
    const UnitTool* tool = toolOf(request);
    // Unit positions mean something only within their own tool, so the converter's class,
    // namespace included, has to match the tool's controller name.
    if (tool == nullptr || tool->kind == ToolKind::currency ||
        QLatin1StringView(converter.metaObject()->className()) !=
            QStringLiteral("numbrix::") + tool->controller) {
        return false;
    }
    const bool negative = request.value.startsWith(u'-');
    auto* temperature = qobject_cast<TempController*>(&converter);
    if (negative && temperature == nullptr) {
        return false;
    }
    converter.setActiveRow(0);
    converter.clearAll();
    converter.setFromUnit(request.fromUnit);
    converter.setToUnit(request.toUnit);
    // The minus is not typed as a character: "-40" goes in as "4", "0" and then the sign key.
    for (const QChar c : QStringView(request.value).sliced(negative ? 1 : 0)) {
        converter.addNumber(QString(c));
    }
    if (negative) {
        temperature->toggleSign();
    }
    // The calls above give no result that is checked here, so a refused unit or key shows only in
    // the state read back.
    return converter.activeRow() == 0 && converter.fromUnitIndex() == request.fromUnit &&
           converter.toUnitIndex() == request.toUnit &&
           showsValue(converter.input(), request.value, *tool, request);
}

bool showConversion(CurrencyController& converter, const ConversionRequest& request) {
    const UnitTool* tool = toolOf(request);
    if (tool == nullptr || tool->kind != ToolKind::currency || request.fromUnit == request.toUnit ||
        request.value.startsWith(u'-')) {
        return false;
    }
    // currencies() copies this table in order, so the request's unit positions index it directly.
    // Rows are compared by address below, which makes the table entries themselves the identities.
    const CurrencyUnit& from = allCurrencies()[static_cast<std::size_t>(request.fromUnit)];
    const CurrencyUnit& to = allCurrencies()[static_cast<std::size_t>(request.toUnit)];
    // The picker refuses a currency another row shows, so every step keeps
    // the three rows different: first the third row leaves the two wanted
    // currencies, then the second row leaves the from currency.
    const auto other = [&](std::array<const CurrencyUnit*, 4> taken) -> const CurrencyUnit* {
        // At most four entries are taken, so a table of five or more currencies always yields one.
        for (const CurrencyUnit& currency : allCurrencies()) {
            if (std::find(taken.begin(), taken.end(), &currency) == taken.end()) {
                return &currency;
            }
        }
        return nullptr;
    };
    const auto row = [&](int index) { return converter.rowCurrency(index); };
    if (row(2) == nullptr || row(2) == &from || row(2) == &to) {
        converter.selectCurrency(2, other({&from, &to, row(0), row(1)})->code);
    }
    // With rows USD, EUR, GBP and a request from EUR to USD, the second row moves to a currency
    // outside these three, the first row takes EUR, and only then is USD free for the second.
    if (row(1) == &from) {
        converter.selectCurrency(1, other({&from, &to, row(0), row(2)})->code);
    }
    converter.selectCurrency(0, from.code);
    converter.selectCurrency(1, to.code);
    converter.setActiveRow(0);
    converter.clearAll();
    for (const QChar c : request.value) {
        converter.addNumber(QString(c));
    }
    return row(0) == &from && row(1) == &to && converter.activeRow() == 0 &&
           showsValue(converter.input(), request.value, *tool, request);
}

}  // namespace numbrix::answers

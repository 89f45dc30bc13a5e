// SPDX-License-Identifier: MIT
#include "app/answers/answer.h"

#include <QHash>

#include "app/answers/answer_typing.h"
#include "app/answers/unit_tools.h"
#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/core/settings_access.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/currency/currency_controller.h"
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/menu_screens.h"

namespace numbrix::answers {
namespace {

// The units an answer's converter is given go to a store of its own: an
// answer computed in the program, for a query it may then refuse, must not
// change the units the user's converters remember.
class ScratchSettings final : public KeyValueStore {
public:
    // Swaps the installed store for this one and keeps the earlier one for the destructor to put
    // back. Objects that overlap must therefore end in the reverse order of their creation, or a
    // store that is already gone could be reinstalled.
    ScratchSettings() : previous_(settingsStore()) { setSettingsStore(this); }
    ~ScratchSettings() override { setSettingsStore(&previous_); }
    // Not copyable, because the installed pointer is this object's own address and a copy's
    // destructor would restore the previous store a second time.
    ScratchSettings(const ScratchSettings&) = delete;
    ScratchSettings& operator=(const ScratchSettings&) = delete;

    // A key not written during this answer gives nullopt, not an empty string, and nothing is
    // looked up in the previous store.
    std::optional<QString> read(const QString& key) const override {
        const auto it = values_.constFind(key);
        return it == values_.constEnd() ? std::nullopt : std::optional<QString>(*it);
    }
    void write(const QString& key, const QString& text) override { values_.insert(key, text); }

private:
    KeyValueStore& previous_;
    QHash<QString, QString> values_;
};

// Each answer is read from a controller made for it alone, as its screen
// makes it, in a registry of its own that discards it afterwards.
template <class T>
class FreshController {
public:
    // The class name must name a T: qobject_cast gives null for an object of another type, so
    // callers test get() before using it.
    explicit FreshController(const QString& className)
        : controller_(qobject_cast<T*>(obtainController(className, registry_))) {}
    T* get() const { return controller_; }

private:
    // The order of these members matters. The scratch store is installed before the controller is
    // obtained, and since members are destroyed in reverse, the registry goes while that store is
    // still in place.
    ScratchSettings settings_;
    ControllerRegistry registry_;
    T* controller_;
};

// The title of the tool's page: the menu's for a converter.
QString toolTitle(const UnitTool& tool) {
    if (tool.kind == ToolKind::currency) {
        return QStringLiteral("Currency");
    }
    for (const QVariant& entry : MenuScreens::tools()) {
        const QVariantMap map = entry.toMap();
        if (map.value(QStringLiteral("controller")).toString() == tool.controller) {
            return map.value(QStringLiteral("title")).toString();
        }
    }
    // Reached when no menu entry has the tool's controller name.
    return {};
}

// Judges the displayed text by substring, so "-Infinity" is refused as well.
bool isNumberText(const QString& text) {
    return !text.contains(QStringLiteral("Infinity")) && !text.contains(QStringLiteral("NaN"));
}

std::optional<Answer> calculationAnswer(const CalculationRequest& request) {
    FreshController<CalculatorController> calculator(QStringLiteral("CalculatorController"));
    if (calculator.get() == nullptr || !typeCalculation(*calculator.get(), request)) {
        return std::nullopt;
    }
    calculator.get()->onButtonClick(QStringLiteral("="));
    const QStringList history = calculator.get()->history();
    // A result shows as exactly two history lines, the expression and then the "=" line; the
    // answer takes them in the opposite order.
    if (history.size() != 2) {
        return std::nullopt;  // the calculator found no result
    }
    return Answer{history[1], history[0]};
}

// Both unit indexes are used unchecked, so they must be valid for this tool.
Answer conversionText(const UnitTool& tool, const ConversionRequest& request,
                      const QString& shownValue, const QString& convertedValue) {
    const ToolUnit& from = tool.units[static_cast<std::size_t>(request.fromUnit)];
    const ToolUnit& to = tool.units[static_cast<std::size_t>(request.toUnit)];
    return Answer{
        shownValue + u' ' + from.symbol + QStringLiteral(" = ") + convertedValue + u' ' + to.symbol,
        toolTitle(tool) + QStringLiteral(": ") + from.name + QStringLiteral(" to ") + to.name};
}

std::optional<Answer> conversionAnswer(const ConversionRequest& request) {
    const std::vector<UnitTool>& tools = unitTools();
    // The sign is tested first because a negative index cast to size_t would become a huge one.
    if (request.tool < 0 || request.tool >= static_cast<int>(tools.size())) {
        return std::nullopt;
    }
    const UnitTool& tool = tools[static_cast<std::size_t>(request.tool)];
    QString shown;
    QString converted;
    // The two kinds of converter share no type here, so each branch copies its rows into the outer
    // strings before its controller ends with the block.
    if (tool.kind == ToolKind::currency) {
        FreshController<CurrencyController> converter(tool.controller);
        if (converter.get() == nullptr || !showConversion(*converter.get(), request)) {
            return std::nullopt;
        }
        shown = converter.get()->amount(0);
        converted = converter.get()->amount(1);
    } else {
        FreshController<TwoRowConverter> converter(tool.controller);
        if (converter.get() == nullptr || !showConversion(*converter.get(), request)) {
            return std::nullopt;
        }
        shown = converter.get()->firstRowText();
        converted = converter.get()->secondRowText();
    }
    if (!isNumberText(shown) || !isNumberText(converted)) {
        return std::nullopt;
    }
    return conversionText(tool, request, shown, converted);
}

}  // namespace

std::optional<Answer> answerFor(const AnswerRequest& request) {
    if (const auto* calculation = std::get_if<CalculationRequest>(&request)) {
        return calculationAnswer(*calculation);
    }
    // std::get throws if the request holds another alternative, so a new kind of request needs its
    // own branch above.
    return conversionAnswer(std::get<ConversionRequest>(request));
}

// Nothing comes back if either step fails. AnswerOpener runs the two steps itself, because it
// still needs the parsed request to fill the real screen.
std::optional<Answer> answerQuery(QStringView query) {
    const std::optional<AnswerRequest> request = requestFor(query);
    if (!request) {
        return std::nullopt;
    }
    return answerFor(*request);
}

}  // namespace numbrix::answers

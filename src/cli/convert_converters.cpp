// SPDX-License-Identifier: MIT
// The nine unit converters as tools of `numbrix-cli convert`.
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/number/number_controller.h"
#include "app/view/menu/temperature/temp_controller.h"
#include "cli/convert_actions.h"
#include "cli/convert_tool.h"
#include "cli/hosted_controller.h"

namespace numbrix::cli {
namespace {

using Json = nlohmann::ordered_json;

// Lets text actions drive one two-row converter controller and reports that controller's state as
// JSON. The same class serves each of the tool names in the table below: the registered factory
// remembers a controller class name and builds a ConverterTool around it when asked. An action is
// offered first to the shared keypad handling and then tried as sign, from and to. Two casts made
// once in the constructor decide the extras: toggling the sign for temperature, hexadecimal keys
// and the enabledKeys field for numbers.
class ConverterTool final : public ConvertTool {
public:
    // Both casts give null when the controller is of another class, or when the host found none,
    // so the two pointers double as flags for the extras.
    explicit ConverterTool(const char* controllerName)
        : converter_(controllerName),
          temperature_(qobject_cast<TempController*>(converter_.get())),
          number_(qobject_cast<NumberController*>(converter_.get())) {}

    Outcome apply(const std::string& action) override {
        if (converter_.get() == nullptr) {
            return Outcome::Unknown;
        }
        const KeypadKeys keys = number_ ? KeypadKeys::Hexadecimal : KeypadKeys::Decimal;
        // An empty result means the action was not a common one and falls through to the checks
        // below; 2 is the number of rows.
        if (const auto outcome = applyCommonAction(*converter_, action, keys, 2)) {
            return *outcome;
        }
        // On any other converter "sign" matches nothing further down and ends as Unknown.
        if (action == "sign" && temperature_) {
            temperature_->toggleSign();
            return Outcome::Applied;
        }
        if (const auto symbol = actionArgument(action, "from")) {
            return pick(*symbol, true);
        }
        if (const auto symbol = actionArgument(action, "to")) {
            return pick(*symbol, false);
        }
        return Outcome::Unknown;
    }

    Json state() const override {
        Json state;
        if (converter_.get() == nullptr) {
            return state;
        }
        state["input"] = converter_->input().toStdString();
        state["firstRowText"] = converter_->firstRowText().toStdString();
        state["secondRowText"] = converter_->secondRowText().toStdString();
        state["activeRow"] = converter_->activeRow();
        state["fromUnit"] = unitJson(converter_->fromUnitName(), converter_->fromUnitSymbol());
        state["toUnit"] = unitJson(converter_->toUnitName(), converter_->toUnitSymbol());
        if (number_) {
            Json keys = Json::array();
            for (const QString& key : number_->enabledKeys()) {
                keys.push_back(key.toStdString());
            }
            state["enabledKeys"] = std::move(keys);
        }
        return state;
    }

private:
    Outcome pick(std::string_view symbol, bool firstRow) {
        // A string_view need not end in a zero byte, so the length goes along with the pointer.
        const QString text =
            QString::fromUtf8(symbol.data(), static_cast<qsizetype>(symbol.size()));
        const bool known = firstRow ? converter_->setFromUnit(text) : converter_->setToUnit(text);
        return known ? Outcome::Applied : Outcome::Unknown;
    }

    // Declared first: the other two point into it.
    HostedController<TwoRowConverter> converter_;
    TempController* temperature_;
    NumberController* number_;
};

bool registerConverters() {
    const std::pair<const char*, const char*> tools[] = {
        {"area", "AreaController"},     {"length", "LengthController"},
        {"mass", "MassController"},     {"volume", "VolumeController"},
        {"speed", "SpeedController"},   {"time", "TimeController"},
        {"data", "DataController"},     {"temperature", "TempController"},
        {"number", "NumberController"},
    };
    for (const auto& [tool, controller] : tools) {
        // Copying the pointer is enough, because it refers to a string literal that outlives the
        // loop and the table.
        registerConvertTool(tool, [controller = controller] {
            return std::make_unique<ConverterTool>(controller);
        });
    }
    return true;
}

// Initialising this constant is what runs the registration; main makes no call for it.
const bool registered = registerConverters();

}  // namespace
}  // namespace numbrix::cli

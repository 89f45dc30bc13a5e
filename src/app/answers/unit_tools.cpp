// SPDX-License-Identifier: MIT
#include "app/answers/unit_tools.h"

#include "app/view/currency/currency_unit.h"
#include "app/view/menu/converter/linear_units.h"
#include "app/view/menu/number/number_unit.h"
#include "app/view/menu/temperature/temp_unit.h"

namespace numbrix::answers {
namespace {

// Gathers the separate unit tables into one list of tools, which the query readers and the typing
// code index by position. Tables are copied entry by entry without sorting or filtering, so a unit
// keeps the position it has in its source table. unitTools() builds the list on first use and
// returns the same object afterwards, so references into it stay valid.
template <class Unit>
std::vector<ToolUnit> labelled(const std::vector<Unit>& units) {
    std::vector<ToolUnit> out;
    out.reserve(units.size());
    for (const Unit& unit : units) {
        out.push_back(ToolUnit{unit.name, unit.symbol, {}, 0});
    }
    return out;
}

std::vector<ToolUnit> numberBases() {
    std::vector<ToolUnit> out;
    for (const NumberUnit& unit : numberUnits()) {
        out.push_back(ToolUnit{unit.name, unit.symbol, {}, unit.base});
    }
    return out;
}

std::vector<ToolUnit> currencies() {
    std::vector<ToolUnit> out;
    for (const CurrencyUnit& unit : allCurrencies()) {
        // The code fills the symbol slot and the table's symbol becomes the sign, so "EUR" and "€"
        // are looked up separately.
        out.push_back(ToolUnit{unit.name, unit.code, unit.symbol, 0});
    }
    return out;
}

std::vector<UnitTool> makeTools() {
    std::vector<UnitTool> tools;
    const auto add = [&tools](const char* controller, ToolKind kind, std::vector<ToolUnit> units) {
        tools.push_back(UnitTool{QString::fromLatin1(controller), kind, std::move(units)});
    };
    // This order gives the tool numbers in requests, from 0 for area to 9 for currency.
    // showConversion and unitsNamed compare these names as text, so a renamed controller must be
    // renamed there too.
    add("AreaController", ToolKind::factor, labelled(areaUnits()));
    add("LengthController", ToolKind::factor, labelled(lengthUnits()));
    add("MassController", ToolKind::factor, labelled(massUnits()));
    add("VolumeController", ToolKind::factor, labelled(volumeUnits()));
    add("SpeedController", ToolKind::factor, labelled(speedUnits()));
    add("TimeController", ToolKind::factor, labelled(timeUnits()));
    add("DataController", ToolKind::factor, labelled(dataUnits()));
    add("TempController", ToolKind::temperature, labelled(tempUnits()));
    add("NumberController", ToolKind::numberBase, numberBases());
    add("CurrencyController", ToolKind::currency, currencies());
    return tools;
}

}  // namespace

const std::vector<UnitTool>& unitTools() {
    static const std::vector<UnitTool> tools = makeTools();
    return tools;
}

}  // namespace numbrix::answers

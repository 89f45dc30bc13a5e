// SPDX-License-Identifier: MIT
#include "app/view/menu/number/number_controller.h"

#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/view/menu/number/number_base.h"

namespace numbrix {
namespace {

// Converts a typed whole number between two bases and works out which keypad keys the active row
// may use. convertInput reads the text in the active unit's base as a signed 64-bit value and
// writes that value in the other unit's base; a unit index outside the list counts as base 10.
// Separately, a change of row or unit runs refreshEnabledKeys, which passes the keypad's labels
// through isButtonEnabled and stores those allowed. Conversion goes by a unit's base but the
// keypad by its symbol, so a new unit needs an entry in digitsOfSymbol too, or none of its digits
// is enabled.
int baseOf(int unitIndex) {
    const auto& units = numberUnits();
    if (unitIndex < 0 || unitIndex >= static_cast<int>(units.size())) {
        return 10;
    }
    return units[static_cast<std::size_t>(unitIndex)].base;
}

// The digits a base offers on the keypad, by the unit's symbol.
QString digitsOfSymbol(const QString& symbol) {
    if (symbol == QLatin1String("BIN")) {
        return QStringLiteral("01");
    }
    if (symbol == QLatin1String("OCT")) {
        return QStringLiteral("01234567");
    }
    if (symbol == QLatin1String("DEC")) {
        return QStringLiteral("0123456789");
    }
    if (symbol == QLatin1String("HEX")) {
        return QStringLiteral("0123456789ABCDEF");
    }
    return {};
}

}  // namespace

NumberController::NumberController(QObject* parent)
    : TwoRowConverter(labelsOf(numberUnits()),
                      UnitMemory{QStringLiteral("numberFromUnit"), QStringLiteral("numberToUnit"),
                                 1 /* Octal */, 2 /* Decimal */},
                      kNumberSystemTyping, parent) {
    // The connections below report only later changes, so the list for the starting row and units
    // has to be filled here.
    refreshEnabledKeys();
    connect(this, &TwoRowConverter::activeRowChanged, this, &NumberController::refreshEnabledKeys);
    connect(this, &TwoRowConverter::fromUnitChanged, this, &NumberController::refreshEnabledKeys);
    connect(this, &TwoRowConverter::toUnitChanged, this, &NumberController::refreshEnabledKeys);
}

QStringList NumberController::keypadLabels() {
    return {QStringLiteral("AC"),
            QString::fromUtf8("\u232b"),
            QStringLiteral("F"),
            QStringLiteral("E"),
            QStringLiteral("7"),
            QStringLiteral("8"),
            QStringLiteral("9"),
            QStringLiteral("D"),
            QStringLiteral("4"),
            QStringLiteral("5"),
            QStringLiteral("6"),
            QStringLiteral("C"),
            QStringLiteral("1"),
            QStringLiteral("2"),
            QStringLiteral("3"),
            QStringLiteral("B"),
            QString(),
            QStringLiteral("0"),
            QStringLiteral("."),
            QStringLiteral("A")};
}

bool NumberController::isButtonEnabled(const QString& key) const {
    if (key == QLatin1String("AC") || key == QString::fromUtf8("\u232b") ||
        key == QLatin1String(".")) {
        return true;
    }
    // Row 0 holds the from unit; any other row number is taken as the to unit.
    const int activeUnit = activeRow() == 0 ? fromUnitIndex() : toUnitIndex();
    // The blank cell's empty text stops here, which also keeps front() below from being called on
    // an empty string.
    if (activeUnit < 0 || key.size() != 1) {
        return false;
    }
    return digitsOfSymbol(labelAt(activeUnit).symbol).contains(key.front());
}

void NumberController::refreshEnabledKeys() {
    QStringList enabled;
    for (const QString& label : keypadLabels()) {
        if (isButtonEnabled(label)) {
            enabled.append(label);
        }
    }
    setIfChanged(*this, enabledKeys_, enabled, &NumberController::enabledKeysChanged);
}

TwoRowConverter::RowTexts NumberController::convertInput(const QString& input, int activeUnit,
                                                         int otherUnit) {
    // For example, "FF" typed under HEX is read as 255 and written under OCT as "377".
    const std::optional<std::int64_t> value = parseInBase(input.toStdString(), baseOf(activeUnit));
    // An empty text, one with a point, or a value beyond 64 bits stays as typed while the other
    // row shows 0.
    if (!value) {
        return {input, QStringLiteral("0")};
    }
    return {input.toUpper(), QString::fromStdString(writeInBase(*value, baseOf(otherUnit)))};
}

NUMBRIX_REGISTER_CONTROLLER(NumberController)

}  // namespace numbrix

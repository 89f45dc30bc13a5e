// SPDX-License-Identifier: MIT
#include "app/view/menu/converter/two_row_converter.h"

#include "app/core/set_if_changed.h"
#include "app/core/settings_access.h"
#include "app/view/menu/converter/unit_list_model.h"

namespace numbrix {
namespace {

// Holds one typed text and shows it in two rows, each with its own unit. A key press, a unit pick
// or a load of the saved units changes the input or a unit index and then runs convert(), which
// passes the input to the subclass's convertInput() and stores the two texts by active row. Both
// unit indexes start at -1, and nothing is converted until both are set. Clearing and changing the
// active row set the texts themselves, without convert().
const QString kZero = QStringLiteral("0");

}  // namespace

TwoRowConverter::TwoRowConverter(std::vector<UnitLabel> units, UnitMemory memory, TypingRule typing,
                                 QObject* parent)
    : KeypadController(parent),
      units_(std::move(units)),
      unitModel_(makeUnitListModel(units_, this)),
      memory_(std::move(memory)),
      typing_(typing) {}

const UnitLabel& TwoRowConverter::labelAt(int index) const {
    static const UnitLabel none;
    if (index < 0 || index >= static_cast<int>(units_.size())) {
        // A static label lets the function return a reference even for index -1, so the unit names
        // read as empty before any unit is loaded.
        return none;
    }
    return units_[static_cast<std::size_t>(index)];
}

int TwoRowConverter::indexOfSymbol(const QString& symbol) const {
    for (std::size_t i = 0; i < units_.size(); ++i) {
        if (units_[i].symbol == symbol) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TwoRowConverter::loadSavedUnits() {
    const KeyValueStore& store = settingsStore();
    auto remembered = [&](const QString& key) {
        const std::optional<QString> text = store.read(key);
        return text ? indexOfSymbol(*text) : -1;
    };
    const int savedFrom = remembered(memory_.fromKey);
    const int savedTo = remembered(memory_.toKey);
    const int oldFrom = fromUnit_;
    const int oldTo = toUnit_;
    // A missing or unknown symbol gives -1 and leaves the current unit alone. The defaults below
    // therefore fill only an index that is still -1, and a reload keeps a unit chosen earlier.
    if (savedFrom >= 0) {
        fromUnit_ = savedFrom;
    }
    if (savedTo >= 0) {
        toUnit_ = savedTo;
    }
    if (fromUnit_ < 0) {
        fromUnit_ = memory_.defaultFrom;
    }
    if (toUnit_ < 0) {
        toUnit_ = memory_.defaultTo;
    }
    // Both indexes are final before either signal goes out, so a handler that reads the two units
    // sees the new pair.
    if (fromUnit_ != oldFrom) {
        emit fromUnitChanged();
    }
    if (toUnit_ != oldTo) {
        emit toUnitChanged();
    }
    afterUnitsLoaded();
    convert();
}

void TwoRowConverter::convert() {
    if (fromUnit_ < 0 || toUnit_ < 0) {
        return;
    }
    const bool firstActive = activeRow_ == 0;
    // The active row's unit is the source. With row 1 active, from unit 0 and to unit 3, the call
    // is convertInput(input_, 3, 0), and the other text goes to row 1 - 1 = 0.
    const RowTexts texts =
        convertInput(input_, firstActive ? fromUnit_ : toUnit_, firstActive ? toUnit_ : fromUnit_);
    setRowText(activeRow_, texts.active);
    setRowText(1 - activeRow_, texts.other);
}

std::optional<QString> TwoRowConverter::typedInput(const QString& input, bool fresh,
                                                   const QString& key) const {
    return typedText(input, key, typing_, fresh);
}

void TwoRowConverter::addNumber(const QString& key) {
    const std::optional<QString> next = typedInput(input_, freshInput_, key);
    if (!next) {
        return;
    }
    // Reached only for an accepted key: a refused one returns above and leaves the input fresh.
    freshInput_ = false;
    setInput(*next);
    convert();
    announceKeyResult();
}

void TwoRowConverter::backspace() {
    setInput(backspacedText(input_));
    convert();
    announceKeyResult();
}

void TwoRowConverter::clearAll() {
    setInput(kZero);
    // The rows are zeroed directly, not through convert(), so a conversion that maps 0 to another
    // value does not show here. afterCleared() runs before the announcement and can still change
    // the texts.
    setRowText(0, kZero);
    setRowText(1, kZero);
    if (clearStartsFreshInput()) {
        freshInput_ = true;
        freshInputStarted();
    }
    afterCleared();
    announceKeyResult();
}

QString TwoRowConverter::keyResultAnnouncement() const {
    const bool firstActive = activeRow_ == 0;
    // The result stands in the row that is not typed in, so with row 0 active the to unit's name
    // goes with the second row's text.
    const QString unit = firstActive ? toUnitName() : fromUnitName();
    if (unit.isEmpty()) {
        return {};
    }
    return (firstActive ? secondRowText_ : firstRowText_) + u' ' + unit;
}

void TwoRowConverter::setActiveRow(int row) {
    if ((row != 0 && row != 1) || row == activeRow_) {
        return;
    }
    activeRow_ = row;
    freshInput_ = true;
    freshInputStarted();
    emit activeRowChanged();
    // A grouped result ("1,832") stays shown as it is, but typing goes on
    // from its number: a separator in the input would make it read as 0.
    setInput(QString(row == 0 ? firstRowText_ : secondRowText_).remove(u','));
}

bool TwoRowConverter::pickUnit(int index, bool firstRow) {
    if (index < 0 || index >= static_cast<int>(units_.size())) {
        return false;
    }
    int& unit = firstRow ? fromUnit_ : toUnit_;
    const bool changed = unit != index;
    // Stored before the signal, so handlers already read the new index.
    unit = index;
    if (changed) {
        emit firstRow ? fromUnitChanged() : toUnitChanged();
    }
    // Picking the unit a row already has writes the key again all the same.
    settingsStore().write(firstRow ? memory_.fromKey : memory_.toKey,
                          units_[static_cast<std::size_t>(index)].symbol);
    // Runs before convert(), so a subclass can adjust the input for the new from unit first.
    if (firstRow) {
        afterFromUnitPicked();
    }
    convert();
    return true;
}

bool TwoRowConverter::setFromUnit(int index) {
    return pickUnit(index, true);
}
bool TwoRowConverter::setFromUnit(const QString& symbol) {
    // An unknown symbol becomes -1, which pickUnit() refuses with false before anything is stored.
    return pickUnit(indexOfSymbol(symbol), true);
}
bool TwoRowConverter::setToUnit(int index) {
    return pickUnit(index, false);
}
bool TwoRowConverter::setToUnit(const QString& symbol) {
    return pickUnit(indexOfSymbol(symbol), false);
}

void TwoRowConverter::setInput(const QString& text) {
    setIfChanged(*this, input_, text, &TwoRowConverter::inputChanged);
}

void TwoRowConverter::setRowText(int row, const QString& text) {
    if (row == 0) {
        setIfChanged(*this, firstRowText_, text, &TwoRowConverter::firstRowTextChanged);
    } else {
        setIfChanged(*this, secondRowText_, text, &TwoRowConverter::secondRowTextChanged);
    }
}

}  // namespace numbrix

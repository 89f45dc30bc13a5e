// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <optional>
#include <vector>

#include "app/core/record_list_model.h"
#include "app/keys/keypad_controller.h"
#include "app/kit/typing_rule.h"
#include "app/view/menu/converter/unit_records.h"

namespace numbrix {

// Where a converter remembers its two units, and what it starts with when
// nothing (or nothing of its own) is remembered. Defaults are list positions.
struct UnitMemory {
    QString fromKey;
    QString toKey;
    int defaultFrom;
    int defaultTo;
};

// State and behaviour every unit converter shares: two rows, the first in the
// from unit and the second in the to unit; the active row takes the typing and
// the other shows the converted value; the two units are remembered in the
// settings store. Subclasses supply the conversion and their typing quirks.
//
// Registered under its name so a shared converter screen can declare
// `required property TwoRowConverter controller`.
class TwoRowConverter : public numbrix::KeypadController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")
    Q_PROPERTY(QString input READ input NOTIFY inputChanged)
    Q_PROPERTY(QString firstRowText READ firstRowText NOTIFY firstRowTextChanged)
    Q_PROPERTY(QString secondRowText READ secondRowText NOTIFY secondRowTextChanged)
    Q_PROPERTY(int activeRow READ activeRow NOTIFY activeRowChanged)
    Q_PROPERTY(int fromUnitIndex READ fromUnitIndex NOTIFY fromUnitChanged)
    Q_PROPERTY(int toUnitIndex READ toUnitIndex NOTIFY toUnitChanged)
    Q_PROPERTY(QString fromUnitName READ fromUnitName NOTIFY fromUnitChanged)
    Q_PROPERTY(QString fromUnitSymbol READ fromUnitSymbol NOTIFY fromUnitChanged)
    Q_PROPERTY(QString toUnitName READ toUnitName NOTIFY toUnitChanged)
    Q_PROPERTY(QString toUnitSymbol READ toUnitSymbol NOTIFY toUnitChanged)
    // The units in picker order, roles `name` and `symbol`.
    Q_PROPERTY(numbrix::RecordListModel* units READ unitModel CONSTANT)

public:
    ~TwoRowConverter() override = default;

    QString input() const { return input_; }
    QString firstRowText() const { return firstRowText_; }
    QString secondRowText() const { return secondRowText_; }
    int activeRow() const { return activeRow_; }
    int fromUnitIndex() const { return fromUnit_; }
    int toUnitIndex() const { return toUnit_; }
    // Empty while the row has no unit.
    QString fromUnitName() const { return labelAt(fromUnit_).name; }
    QString fromUnitSymbol() const { return labelAt(fromUnit_).symbol; }
    QString toUnitName() const { return labelAt(toUnit_).name; }
    QString toUnitSymbol() const { return labelAt(toUnit_).symbol; }
    RecordListModel* unitModel() const { return unitModel_; }
    // While set, the next key replaces the input instead of extending it.
    bool freshInput() const { return freshInput_; }

    void onInit() override { loadSavedUnits(); }

    // Takes both units from the settings store (first unit of the list whose
    // symbol equals the remembered text), the defaults for the rest, then
    // converts. Writes nothing.
    Q_INVOKABLE void loadSavedUnits();
    // Recomputes both row texts from the input; nothing without both units.
    Q_INVOKABLE void convert();
    void addNumber(const QString& key) override;
    void backspace() override;
    void clearAll() override;
    // 0 or 1; the input becomes the text the newly active row shows.
    Q_INVOKABLE void setActiveRow(int row);
    // Picks a unit by list position or by symbol, remembers it and converts.
    // False (nothing changes) for a position or symbol not in the list.
    Q_INVOKABLE bool setFromUnit(int index);
    Q_INVOKABLE bool setFromUnit(const QString& symbol);
    Q_INVOKABLE bool setToUnit(int index);
    Q_INVOKABLE bool setToUnit(const QString& symbol);
    // The first list position whose symbol is `symbol`, or -1.
    Q_INVOKABLE int indexOfSymbol(const QString& symbol) const;

signals:
    void inputChanged();
    void firstRowTextChanged();
    void secondRowTextChanged();
    void activeRowChanged();
    void fromUnitChanged();
    void toUnitChanged();

protected:
    struct RowTexts {
        QString active;
        QString other;
    };

    TwoRowConverter(std::vector<UnitLabel> units, UnitMemory memory, TypingRule typing,
                    QObject* parent = nullptr);

    // The texts of the active row and of the other row for `input` typed in
    // the unit at `activeUnit`, shown in the unit at `otherUnit`.
    virtual RowTexts convertInput(const QString& input, int activeUnit, int otherUnit) = 0;
    // The input after typing `key` under the converter's typing rule, or
    // nothing for a refused key; the fresh-input flag is cleared afterwards.
    virtual std::optional<QString> typedInput(const QString& input, bool fresh,
                                              const QString& key) const;
    virtual bool clearStartsFreshInput() const { return true; }
    virtual void afterUnitsLoaded() {}
    virtual void afterCleared() {}
    virtual void afterFromUnitPicked() {}
    // Called whenever the fresh-input flag is set again (row change, clearing).
    virtual void freshInputStarted() {}
    // The other row as value and unit name: "3.10685596 Mile".
    QString keyResultAnnouncement() const override;

    void setInput(const QString& text);
    void setRowText(int row, const QString& text);
    void setFreshInput(bool fresh) { freshInput_ = fresh; }
    const UnitLabel& labelAt(int index) const;

private:
    bool pickUnit(int index, bool firstRow);

    std::vector<UnitLabel> units_;
    RecordListModel* unitModel_;
    UnitMemory memory_;
    TypingRule typing_;
    QString input_ = QStringLiteral("0");
    QString firstRowText_ = QStringLiteral("0");
    QString secondRowText_ = QStringLiteral("0");
    int activeRow_ = 0;
    bool freshInput_ = true;
    int fromUnit_ = -1;
    int toUnit_ = -1;
};

}  // namespace numbrix

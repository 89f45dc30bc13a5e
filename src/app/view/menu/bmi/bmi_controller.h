// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QString>
#include <QVariantMap>

#include "app/core/record_list_model.h"
#include "app/keys/keypad_controller.h"
#include "app/view/menu/bmi/bmi_units.h"

namespace numbrix {

// The BMI calculator: a weight and a height typed in chosen units, and the
// last computed index with its category.
class BMIController : public numbrix::KeypadController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")

    Q_PROPERTY(QString weight READ weight NOTIFY weightChanged)
    Q_PROPERTY(QString height READ height NOTIFY heightChanged)
    Q_PROPERTY(int activeRow READ activeRow WRITE setActiveRow NOTIFY activeRowChanged)
    Q_PROPERTY(double bmi READ bmi NOTIFY bmiChanged)
    Q_PROPERTY(QString bmiText READ formatBMI NOTIFY bmiChanged)
    Q_PROPERTY(QString categoryLabel READ categoryLabel NOTIFY bmiChanged)
    Q_PROPERTY(QString categoryShortLabel READ categoryShortLabel NOTIFY bmiChanged)
    Q_PROPERTY(QColor categoryColor READ categoryColor NOTIFY bmiChanged)
    Q_PROPERTY(double markerPosition READ markerPosition NOTIFY bmiChanged)
    Q_PROPERTY(QString weightUnitName READ weightUnitName NOTIFY weightUnitChanged)
    Q_PROPERTY(QString weightUnitSymbol READ weightUnitSymbol NOTIFY weightUnitChanged)
    Q_PROPERTY(QString heightUnitName READ heightUnitName NOTIFY heightUnitChanged)
    Q_PROPERTY(QString heightUnitSymbol READ heightUnitSymbol NOTIFY heightUnitChanged)
    // The two pickers' lists, roles `name` and `symbol`.
    Q_PROPERTY(numbrix::RecordListModel* weightUnits READ weightUnitModel CONSTANT)
    Q_PROPERTY(numbrix::RecordListModel* heightUnits READ heightUnitModel CONSTANT)
    // The six categories from the lightest, as the result dialog lists them:
    // roles `label`, `shortLabel` and `color`.
    Q_PROPERTY(numbrix::RecordListModel* categories READ categoryModel CONSTANT)

public:
    // Builds the three list models, so the pickers have their data at once, but leaves both units
    // null until onInit.
    explicit BMIController(QObject* parent = nullptr);

    // Selects the first unit of each list and announces both, without touching the texts.
    void onInit() override;

    // Applies the key to the active row under the BMI typing rule.
    void addNumber(const QString& key) override;
    void backspace() override;
    // Sets both texts to "0" and the index to 0, but keeps the active row and the chosen units.
    void clearAll() override;
    // Takes 0 for the weight and 1 for the height; other values are ignored.
    Q_INVOKABLE void setActiveRow(int row);
    // Reads both texts as numbers and updates the index only if both are above zero and the result
    // is a number; otherwise the last index remains.
    Q_INVOKABLE void calculateBMI();
    // {"label", "shortLabel", "color"} of the current BMI's category.
    Q_INVOKABLE QVariantMap getBMIDetails() const;
    // Also the getter of bmiText: an index of 22.857 reads "22.9".
    Q_INVOKABLE QString formatBMI() const;
    // Change a row's unit by symbol, converting its text; false (nothing
    // changes) for a symbol that is not in that row's list.
    Q_INVOKABLE bool updateWeightUnit(const QString& symbol);
    Q_INVOKABLE bool updateHeightUnit(const QString& symbol);

    QString weight() const { return weight_; }
    QString height() const { return height_; }
    int activeRow() const { return activeRow_; }
    double bmi() const { return bmi_; }
    // This and the next three getters store nothing: they work from bmi_ when called, which is why
    // their properties can all notify through bmiChanged.
    QString categoryLabel() const;
    QString categoryShortLabel() const;
    QColor categoryColor() const;
    double markerPosition() const;
    // Null before onInit, as is heightUnit; the name and symbol getters below return an empty
    // string in that case.
    const WeightUnit* weightUnit() const { return weightUnit_; }
    const HeightUnit* heightUnit() const { return heightUnit_; }
    QString weightUnitName() const { return weightUnit_ ? weightUnit_->name : QString(); }
    QString weightUnitSymbol() const { return weightUnit_ ? weightUnit_->symbol : QString(); }
    QString heightUnitName() const { return heightUnit_ ? heightUnit_->name : QString(); }
    QString heightUnitSymbol() const { return heightUnit_ ? heightUnit_->symbol : QString(); }
    RecordListModel* weightUnitModel() const { return weightUnitModel_; }
    RecordListModel* heightUnitModel() const { return heightUnitModel_; }
    RecordListModel* categoryModel() const { return categoryModel_; }

signals:
    void weightChanged();
    void heightChanged();
    void activeRowChanged();
    // Also tells QML to reread the index text, the category properties and the marker position, so
    // a change to bmi_ must go through setBmi.
    void bmiChanged();
    void weightUnitChanged();
    void heightUnitChanged();

private:
    // Must choose the row by the same test as setActiveText, or a key would read one row and write
    // the other.
    QString activeText() const { return activeRow_ == 0 ? weight_ : height_; }
    void setActiveText(const QString& text);
    void setWeight(const QString& text);
    void setHeight(const QString& text);
    void setBmi(double value);

    // The rows are kept as text, not as numbers, because keys and backspace edit the characters;
    // they are read as numbers only to calculate or convert.
    QString weight_ = QStringLiteral("0");
    QString height_ = QStringLiteral("0");
    int activeRow_ = 0;
    double bmi_ = 0.0;
    // Points into the list returned by weightUnits() and is not owned here; units are told apart
    // by address, so a copy of a unit would not compare equal.
    const WeightUnit* weightUnit_ = nullptr;
    const HeightUnit* heightUnit_ = nullptr;
    // The three models are created with this controller as their parent and live as long as it
    // does, which the CONSTANT properties rely on.
    RecordListModel* weightUnitModel_;
    RecordListModel* heightUnitModel_;
    RecordListModel* categoryModel_;
};

}  // namespace numbrix

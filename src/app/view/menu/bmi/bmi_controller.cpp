// SPDX-License-Identifier: MIT
#include "app/view/menu/bmi/bmi_controller.h"

#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/kit/typing_rule.h"
#include "app/view/menu/bmi/bmi_category.h"
#include "app/view/menu/bmi/bmi_math.h"
#include "app/view/menu/converter/unit_list_model.h"

namespace numbrix {

// Keeps a weight and a height as typed texts, each with its unit, and works out an index from them
// on request. Keys edit the text of the active row; calculateBMI reads both texts with their unit
// factors and stores bmi_, from which the category, its colour and the marker position are derived
// on every read. Typing or changing a unit leaves bmi_ as it was until the next calculateBMI or
// clearAll. onInit has to run first, since it sets the two unit pointers.
NUMBRIX_REGISTER_CONTROLLER(BMIController)

namespace {

// The row's text after a unit change; unchanged when there is nothing to
// convert (a zero or unreadable text, or no unit yet).
template <class Unit>
QString textAfterUnitChange(const QString& text, const Unit* from, const Unit& to) {
    const double value = typedNumber(text);
    if (value == 0.0 || from == nullptr) {
        return text;
    }
    // From factor 1 to factor 0.5 the text "70" becomes "140"; from 1 to 0.4, "1" becomes "2.5".
    // The new text has at most one decimal, so changing the unit back need not restore the earlier
    // text.
    return convertedUnitText(value, from->factor, to.factor);
}

RecordListModel* makeCategoryModel(QObject* parent) {
    auto* model = new RecordListModel({"label", "shortLabel", "color"}, parent);
    QList<RecordListModel::Record> records;
    for (const BmiCategory& category : bmiCategories()) {
        // The values are matched to the roles by position, so they must follow the order label,
        // shortLabel, color given above.
        records.append({category.label, category.shortLabel, QColor::fromRgba(category.argb)});
    }
    model->setRecords(std::move(records));
    return model;
}

}  // namespace

BMIController::BMIController(QObject* parent)
    : KeypadController(parent),
      weightUnitModel_(makeUnitListModel(weightUnits(), this)),
      heightUnitModel_(makeUnitListModel(heightUnits(), this)),
      categoryModel_(makeCategoryModel(this)) {}

void BMIController::onInit() {
    // Points into the shared list, which must not be empty.
    weightUnit_ = &weightUnits().front();
    heightUnit_ = &heightUnits().front();
    emit weightUnitChanged();
    emit heightUnitChanged();
}

void BMIController::addNumber(const QString& key) {
    // When typedText yields no value, the row keeps its text.
    if (const auto typed = typedText(activeText(), key, kBmiTyping)) {
        setActiveText(*typed);
    }
}

void BMIController::backspace() {
    setActiveText(backspacedText(activeText()));
}

void BMIController::clearAll() {
    setWeight(QStringLiteral("0"));
    setHeight(QStringLiteral("0"));
    setBmi(0.0);
}

void BMIController::setActiveRow(int row) {
    if ((row == 0 || row == 1) && row != activeRow_) {
        activeRow_ = row;
        emit activeRowChanged();
    }
}

void BMIController::calculateBMI() {
    if (weightUnit_ == nullptr || heightUnit_ == nullptr) {
        return;  // only before onInit
    }
    // For example, weight "70" with factor 1 and height "175" with factor 0.01 give 70 / (1.75 ×
    // 1.75), about 22.86. Without an index, as for a height of "0", the previous bmi_ stays.
    const auto index = bodyMassIndex(typedNumber(weight_), weightUnit_->factor,
                                     typedNumber(height_), heightUnit_->factor);
    if (index) {
        setBmi(*index);
    }
}

namespace {

// The keys are the same as the roles of the category model, so a category reads alike from either
// source.
QVariantMap detailsOf(const BmiCategory& category) {
    return {{QStringLiteral("label"), category.label},
            {QStringLiteral("shortLabel"), category.shortLabel},
            {QStringLiteral("color"), QColor::fromRgba(category.argb)}};
}

}  // namespace

QVariantMap BMIController::getBMIDetails() const {
    return detailsOf(bmiCategory(bmi_));
}

QString BMIController::formatBMI() const {
    return formatBmi(bmi_);
}

bool BMIController::updateWeightUnit(const QString& symbol) {
    const WeightUnit* unit = findWeightUnit(symbol);
    if (unit == nullptr) {
        return false;
    }
    // The text has to be converted first, while weightUnit_ is still the old unit; after the
    // switch both factors would be the same and the number would not change.
    setWeight(textAfterUnitChange(weight_, weightUnit_, *unit));
    setIfChanged(*this, weightUnit_, unit, &BMIController::weightUnitChanged);
    return true;
}

bool BMIController::updateHeightUnit(const QString& symbol) {
    const HeightUnit* unit = findHeightUnit(symbol);
    if (unit == nullptr) {
        return false;
    }
    // heightUnit_ must still be the old unit here, as with the weight.
    setHeight(textAfterUnitChange(height_, heightUnit_, *unit));
    setIfChanged(*this, heightUnit_, unit, &BMIController::heightUnitChanged);
    return true;
}

QString BMIController::categoryLabel() const {
    return bmiCategory(bmi_).label;
}

QString BMIController::categoryShortLabel() const {
    return bmiCategory(bmi_).shortLabel;
}

QColor BMIController::categoryColor() const {
    return QColor::fromRgba(bmiCategory(bmi_).argb);
}

double BMIController::markerPosition() const {
    return bmiMarkerPosition(bmi_);
}

void BMIController::setActiveText(const QString& text) {
    if (activeRow_ == 0) {
        setWeight(text);
    } else {
        setHeight(text);
    }
}

void BMIController::setWeight(const QString& text) {
    setIfChanged(*this, weight_, text, &BMIController::weightChanged);
}

void BMIController::setHeight(const QString& text) {
    setIfChanged(*this, height_, text, &BMIController::heightChanged);
}

void BMIController::setBmi(double value) {
    setIfChanged(*this, bmi_, value, &BMIController::bmiChanged);
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_controller.h"

#include <exception>

#include "app/core/controller_factory.h"
#include "app/view/calculator/key_labels.h"
#include "app/view/calculator/last_character.h"
#include "app/view/calculator/standard_engine_text.h"
#include "expression/evaluate_text.h"
#include "numeric/number_text.h"

namespace numbrix {

// Turns key labels into an expression in display symbols, previews its value while it is typed and
// fixes it on "=". onButtonClick sorts the labels: the clearing keys, backspace and "=" have their
// own paths, and typeLabel handles the rest. An edit that reaches calculateLive refreshes the
// preview; calculate commits the value and sets resultShown_, which makes the next typed label
// start afresh. Changes to the three displayed fields go through setters that signal only real
// changes.
NUMBRIX_REGISTER_CONTROLLER(CalculatorController)
namespace {

bool isOperator(QChar c) {
    return c == u'+' || c == u'-' || c == u'×' || c == u'÷';
}

// The length test keeps labels such as "+/-" from counting as operators and guards label[0]
// against an empty label.
bool isOperatorLabel(const QString& label) {
    return label.size() == 1 && isOperator(label[0]);
}

// The current number is the text after the last operator; it may hold one point.
bool currentNumberHasPoint(const QString& expression) {
    // Scans back from the end: in "1.5+2" the "+" is met before the point, so the 2 may still take
    // one.
    for (qsizetype i = expression.size() - 1; i >= 0; --i) {
        if (isOperator(expression[i])) {
            return false;
        }
        if (expression[i] == u'.') {
            return true;
        }
    }
    return false;
}

// The engine's value of `engineText` as the whole-number text; throws on any
// failure of the engine.
QString evaluateToText(const std::string& engineText) {
    return QString::fromStdString(wholeNumberText(expression::evaluateText(engineText)));
}

}  // namespace

void CalculatorController::onButtonClick(const QString& label) {
    if (label == u"AC") {
        clearHistory();
        setExpression({});
        setResult({});
        setResultShown(false);
    } else if (label == u"C") {
        clear();
    } else if (label == u"⌫") {
        backspace();
        calculateLive();
    } else if (label == u"=") {
        calculate();
    } else {
        typeLabel(label);
    }
}

void CalculatorController::typeLabel(const QString& label) {
    const bool isOp = isOperatorLabel(label);
    if (resultShown_) {
        // An operator carries on from the result, any other label starts from empty. After a
        // failed "=" with no preview result_ is empty too, and the operator branch below then
        // writes "0+".
        setExpression(isOp ? result_ : QString());
        setResultShown(false);
    }
    // back() needs a non-empty string; the null QChar used instead matches no operator.
    const QChar last = expression_.isEmpty() ? QChar() : expression_.back();
    if (isOp || label == u"%") {
        if (expression_.isEmpty()) {
            setExpression(QStringLiteral("0") + label);
        } else if (isOperator(last) || last == u'%') {
            // Replaces the trailing sign: "5+" then "×" gives "5×".
            setExpression(expression_.first(expression_.size() - 1) + label);
        } else {
            setExpression(expression_ + label);
        }
    } else if (label == u".") {
        if (expression_.isEmpty()) {
            setExpression(QStringLiteral("0."));
        } else if (isOperator(last)) {
            setExpression(expression_ + QStringLiteral("0."));
        } else if (currentNumberHasPoint(expression_)) {
            return;  // a second point: no change, no preview
        } else {
            setExpression(expression_ + label);
        }
    } else if (expression_ == u"0") {
        // A lone zero is replaced, so "0" then "7" gives "7"; in "5+0" the zero stays.
        setExpression(label);
    } else {
        setExpression(expression_ + label);
    }
    calculateLive();
}

void CalculatorController::calculateLive() {
    if (expression_.isEmpty()) {
        setResult({});
        return;
    }
    const QChar last = expression_.back();
    if (isOperator(last) || last == u'%') {
        return;  // keep the preview of the text before the operator
    }
    try {
        setResult(evaluateToText(standardPreviewText(expression_.toStdString())));
    } catch (const std::exception&) {
        // Keep the last good preview.
    }
}

void CalculatorController::calculate() {
    // A second "=" stops here, so one calculation is not recorded twice.
    if (resultShown_ || expression_.isEmpty()) {
        return;
    }
    QString value;
    try {
        value = evaluateToText(standardResultText(expression_.toStdString()));
    } catch (const std::exception&) {
        // expression_ stays as typed and nothing enters the history.
        setResultShown(true);  // the last preview stands in for the result
        return;
    }
    setResult(value);
    // Must precede setExpression(value): afterwards expression_ holds the value, and the typed
    // calculation would be lost to the history.
    appendHistory(expression_, value);
    setExpression(value);
    setResultShown(true);
}

void CalculatorController::backspace() {
    if (expression_.isEmpty()) {
        return;
    }
    setExpression(expression_.first(expression_.size() - lastCharacterLength(expression_)));
}

void CalculatorController::clear() {
    setExpression({});
    setResult({});
    setResultShown(false);
}

QString CalculatorController::clearLabel() const {
    return clearKeyLabel(expression_, result_);
}

void CalculatorController::setExpression(const QString& text) {
    if (text != expression_) {
        // Taken before the change, because clearLabel() reads expression_ and result_; comparing
        // again afterwards limits clearLabelChanged to real changes of the label.
        const QString label = clearLabel();
        expression_ = text;
        emit expressionChanged();
        if (clearLabel() != label) {
            emit clearLabelChanged();
        }
    }
}

void CalculatorController::setResult(const QString& text) {
    if (text != result_) {
        const QString label = clearLabel();
        result_ = text;
        emit resultChanged();
        if (clearLabel() != label) {
            emit clearLabelChanged();
        }
    }
}

void CalculatorController::setResultShown(bool shown) {
    if (shown != resultShown_) {
        resultShown_ = shown;
        emit resultShownChanged();
    }
}

void CalculatorController::appendHistory(const QString& calculation, const QString& value) {
    history_.appendCalculation(calculation, value);
}

void CalculatorController::clearHistory() {
    history_.clear();
}

}  // namespace numbrix

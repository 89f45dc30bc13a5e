// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_controller.h"

#include <exception>

#include "app/core/controller_factory.h"
#include "app/view/calculator/finite_number_text.h"
#include "app/view/calculator/last_character.h"
#include "app/view/calculator/standard_engine_text.h"
#include "expression/evaluate_text.h"
#include "numeric/number_text.h"

namespace numbrix {

NUMBRIX_REGISTER_CONTROLLER(CalculatorController)
namespace {

// The engine's value of `engineText` as the whole-number text; throws on any
// failure of the engine.
QString evaluateToText(const std::string& engineText) {
    return QString::fromStdString(wholeNumberText(expression::evaluateText(engineText)));
}

}  // namespace

void CalculatorController::onButtonClick(const QString& label) {
    if (label == u"AC") {
        historyList().clear();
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
    if (resultShown()) {
        setExpression(isOp ? result() : QString());
        setResultShown(false);
    }
    const QChar last = expression().isEmpty() ? QChar() : expression().back();
    if (isOp || label == u"%") {
        if (expression().isEmpty()) {
            setExpression(QStringLiteral("0") + label);
        } else if (isOperator(last) || last == u'%') {
            setExpression(expression().first(expression().size() - 1) + label);
        } else {
            setExpression(expression() + label);
        }
    } else if (label == u".") {
        if (expression().isEmpty()) {
            setExpression(QStringLiteral("0."));
        } else if (isOperator(last)) {
            setExpression(expression() + QStringLiteral("0."));
        } else if (currentNumberHasPoint()) {
            return;  // a second point: no change, no preview
        } else {
            setExpression(expression() + label);
        }
    } else if (expression() == u"0") {
        setExpression(label);
    } else {
        setExpression(expression() + label);
    }
    calculateLive();
}

void CalculatorController::calculateLive() {
    if (expression().isEmpty()) {
        setResult({});
        return;
    }
    const QChar last = expression().back();
    if (isOperator(last) || last == u'%') {
        return;  // keep the preview of the text before the operator
    }
    try {
        setResult(evaluateToText(standardPreviewText(expression().toStdString())));
    } catch (const std::exception&) {
        // Keep the last good preview.
    }
}

void CalculatorController::calculate() {
    if (resultShown() || expression().isEmpty()) {
        return;
    }
    QString value;
    try {
        value = evaluateToText(standardResultText(expression().toStdString()));
    } catch (const std::exception&) {
        setResultShown(true);  // the last preview stands in for the result
        return;
    }
    setResult(value);
    historyList().appendCalculation(expression(), value);
    setExpression(value);
    setResultShown(true);
}

bool CalculatorController::enterValue(const QString& value) {
    if (resultShown() || expression().isEmpty() || expression() == u"0") {
        // The state "=" leaves, without the result shown: "-4" is a valid
        // expression here, as after "5-9=".
        setExpression(value);
        setResultShown(false);
    } else if (isOperator(expression().back())) {
        // Exponent texts read as their plain digits (standard_engine_text.h);
        // a minus after an operator is the number's sign ("2×-4").
        setExpression(expression() + value);
    } else if (isTypableNumberText(value)) {
        for (QChar digit : value) {
            typeLabel(QString(digit));
        }
        return true;
    } else {
        return false;
    }
    calculateLive();
    return true;
}

void CalculatorController::backspace() {
    if (expression().isEmpty()) {
        return;
    }
    setExpression(expression().first(expression().size() - lastCharacterLength(expression())));
}

void CalculatorController::clear() {
    setExpression({});
    setResult({});
    setResultShown(false);
}

}  // namespace numbrix

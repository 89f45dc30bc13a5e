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

// Turns key labels into an expression in display symbols, previews its value while it is typed and
// fixes it on "=". onButtonClick sorts the labels: the clearing keys, backspace and "=" have their
// own paths, and typeLabel handles the rest. An edit that reaches calculateLive refreshes the
// preview; calculate commits the value and sets resultShown_, which makes the next typed label
// start afresh. Changes to the three displayed fields go through setters that signal only real
// changes.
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
            editExpressionEnd(1, label);
        } else {
            editExpressionEnd(0, label);
        }
    } else if (label == u".") {
        if (expression().isEmpty()) {
            setExpression(QStringLiteral("0."));
        } else if (isOperator(last)) {
            editExpressionEnd(0, u"0.");
        } else if (currentNumberHasPoint()) {
            return;  // a second point: no change, no preview
        } else {
            editExpressionEnd(0, label);
        }
    } else if (expression() == u"0") {
        setExpression(label);
    } else {
        editExpressionEnd(0, label);
    }
    calculateLive();
}

namespace {

// What the live preview shows for `expression`, which does not end with an
// operator: throws when the engine cannot evaluate it (the preview then
// keeps the last good value).
QString previewOf(QStringView expression) {
    return evaluateToText(standardPreviewText(expression.toString().toStdString()));
}

}  // namespace

void CalculatorController::calculateLive() {
    if (deferLivePreview()) {
        return;
    }
    if (expression().isEmpty()) {
        setResult({});
        return;
    }
    const QChar last = expression().back();
    if (isOperator(last) || last == u'%') {
        return;  // keep the preview of the text before the operator
    }
    try {
        setResult(previewOf(expression()));
    } catch (const std::exception&) {
        // Keep the last good preview.
    }
}

void CalculatorController::previewAfterRun(const std::vector<qsizetype>& notedLengths) {
    // The newest expression that gave a preview decides it: walking back,
    // an expression ending with an operator left the preview as it was, and
    // one the engine cannot evaluate kept the last good one.
    qsizetype tried = -1;
    for (auto length = notedLengths.rbegin(); length != notedLengths.rend(); ++length) {
        if (*length == tried) {
            continue;  // the same text as the one just tried
        }
        tried = *length;
        const QStringView noted = QStringView(expression()).first(*length);
        if (noted.isEmpty()) {
            setResult({});
            return;
        }
        if (isOperator(noted.back()) || noted.back() == u'%') {
            continue;
        }
        try {
            setResult(previewOf(noted));
            return;
        } catch (const std::exception&) {
        }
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
    editExpressionEnd(lastCharacterLength(expression()), {});
}

void CalculatorController::clear() {
    setExpression({});
    setResult({});
    setResultShown(false);
}

}  // namespace numbrix

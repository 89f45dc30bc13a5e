// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator.h"

#include "app/core/announcer.h"
#include "app/core/set_if_changed.h"
#include "app/view/calculator/finite_number_text.h"
#include "app/view/calculator/key_labels.h"
#include "app/view/calculator/spoken_calculation.h"

namespace numbrix {

QString Calculator::clearLabel() const {
    return clearKeyLabel(expression_, result_);
}

void Calculator::press(const QString& key) {
    const QString label = sentLabel(key);
    const int historyBefore = history_.count();
    onButtonClick(label);
    // The display changes where the focus is not (the keys and the keyboard
    // keep it), so a screen reader is told what the key brought.
    if (label == u"=" && resultShown_ && !result_.isEmpty()) {
        Announcer::instance().announce(resultAnnouncement(result_));
    } else if (historyBefore > 0 && history_.count() == 0) {
        Announcer::instance().announce(QStringLiteral("history cleared"));
    }
}

bool Calculator::useHistoryValue(int row) {
    const HistoryCalculation* calculation = history_.at(row);
    if (calculation == nullptr || !isFiniteNumberText(calculation->value)) {
        return false;
    }
    // The calculation may be removed while its value is entered (a typed
    // key never does, but the copy keeps that out of question).
    const QString value = calculation->value;
    return enterValue(value);
}

bool Calculator::useHistoryExpression(int row) {
    const HistoryCalculation* calculation = history_.at(row);
    if (calculation == nullptr) {
        return false;
    }
    const HistoryCalculation copy = *calculation;
    restoreExpression(copy);
    return true;
}

void Calculator::restoreExpression(const HistoryCalculation& calculation) {
    setExpression(calculation.expression);
    setResultShown(false);
    calculateLive();
}

QString Calculator::sentLabel(const QString& key) const {
    return key == u"C" ? clearLabel() : key;
}

bool Calculator::isOperator(QChar c) const {
    return c == u'+' || c == u'-' || c == u'×' || c == u'÷';
}

bool Calculator::isOperatorLabel(const QString& label) const {
    return label.size() == 1 && isOperator(label[0]);
}

bool Calculator::currentNumberHasPoint() const {
    for (qsizetype i = expression_.size() - 1; i >= 0; --i) {
        if (endsNumber(expression_[i])) {
            return false;
        }
        if (expression_[i] == u'.') {
            return true;
        }
    }
    return false;
}

void Calculator::setExpression(const QString& text) {
    const QString label = clearLabel();
    if (setIfChanged(*this, expression_, text, &Calculator::expressionChanged) &&
        clearLabel() != label) {
        emit clearLabelChanged();
    }
}

void Calculator::setResult(const QString& text) {
    const QString label = clearLabel();
    if (setIfChanged(*this, result_, text, &Calculator::resultChanged) && clearLabel() != label) {
        emit clearLabelChanged();
    }
}

void Calculator::setResultShown(bool shown) {
    setIfChanged(*this, resultShown_, shown, &Calculator::resultShownChanged);
}

}  // namespace numbrix

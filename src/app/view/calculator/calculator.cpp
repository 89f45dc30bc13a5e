// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator.h"

#include "app/core/set_if_changed.h"
#include "app/view/calculator/key_labels.h"

namespace numbrix {

QString Calculator::clearLabel() const {
    return clearKeyLabel(expression_, result_);
}

void Calculator::press(const QString& key) {
    onButtonClick(sentLabel(key));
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

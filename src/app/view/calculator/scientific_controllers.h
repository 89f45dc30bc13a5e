// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include <optional>
#include <string>

#include "app/view/calculator/calculator.h"

namespace numbrix {

// The scientific calculator: the expression as shown (with the texts the
// function keys insert, such as "sin(" and "sqrt("), its live preview, the
// result after "=", the history and the degree and second-function switches.
class ScientificControllers : public numbrix::Calculator {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")
    Q_PROPERTY(bool isDegree READ isDegree NOTIFY isDegreeChanged FINAL)
    Q_PROPERTY(bool isSecondFunction READ isSecondFunction NOTIFY isSecondFunctionChanged FINAL)
    // What the keys whose text follows the state show (and, for the
    // trigonometric keys, send): "deg"/"rad", "sin"/"sin⁻¹", ...
    Q_PROPERTY(QString angleLabel READ angleLabel NOTIFY isDegreeChanged FINAL)
    Q_PROPERTY(QString sineLabel READ sineLabel NOTIFY isSecondFunctionChanged FINAL)
    Q_PROPERTY(QString cosineLabel READ cosineLabel NOTIFY isSecondFunctionChanged FINAL)
    Q_PROPERTY(QString tangentLabel READ tangentLabel NOTIFY isSecondFunctionChanged FINAL)

public:
    using Calculator::Calculator;

    CalculatorKind kind() const override { return CalculatorKind::scientific; }
    bool isDegree() const { return isDegree_; }
    bool isSecondFunction() const { return isSecondFunction_; }
    QString angleLabel() const;
    QString sineLabel() const;
    QString cosineLabel() const;
    QString tangentLabel() const;

    // Applies one key, given by its label ("sin", "√x", "x!", "=", ...).
    void onButtonClick(const QString& label) override;
    void calculateLive() override;
    void calculate() override;
    void backspace() override;
    // The trigonometric keys send their inverse while the second functions
    // are on; the clear key as on every calculator.
    QString sentLabel(const QString& key) const override;

signals:
    void isDegreeChanged();
    void isSecondFunctionChanged();

protected:
    void previewAfterRun(const std::vector<qsizetype>& notedLengths) override;
    // The power operator "^" besides the four; a number also ends at a
    // parenthesis.
    bool isOperator(QChar c) const override;
    bool endsNumber(QChar c) const override { return isOperator(c) || c == u'(' || c == u')'; }
    bool enterValue(const QString& value) override;
    // The continued result's span comes back with the expression.
    void restoreExpression(const HistoryCalculation& calculation) override;

private:
    // Where the result text that the expression continues from stands. The
    // keys can type "e" (the constant), so a result in exponent notation is
    // recognised by its place, not by its look.
    struct ResultSpan {
        qsizetype begin;
        qsizetype length;
    };

    void typeLabel(const QString& label);
    void applyFunctionKey(const QString& inserted);
    void wrapInReciprocal();
    void clearExpression();
    void appendToExpression(const QString& text);
    void replaceExpression(const QString& text);
    void continueFromResult(const QString& text);
    void forgetResultSpanFrom(qsizetype editedIndex);
    // The engine's text of `text` (the expression or its start): the result
    // it continues from in plain decimals.
    std::string engineSource(QStringView text) const;
    double evaluateExpression() const;
    double evaluate(QStringView text) const;
    // The live preview of `text`: its value, or nothing when it has none.
    void showPreviewOf(QStringView text);

    void setIsDegree(bool degree);
    void setIsSecondFunction(bool second);

    bool isDegree_ = true;
    bool isSecondFunction_ = false;
    std::optional<ResultSpan> resultSpan_;
};

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

#include "app/core/controller.h"
#include "app/view/calculator/history_list_model.h"

namespace numbrix {

// The scientific calculator: the expression as shown (with the texts the
// function keys insert, such as "sin(" and "sqrt("), its live preview, the
// result after "=", the history and the degree and second-function switches.
class ScientificControllers : public numbrix::Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")
    Q_PROPERTY(QString expression READ expression NOTIFY expressionChanged FINAL)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY resultShownChanged FINAL)
    // Grows by appends only (see HistoryListModel); the same object for the
    // controller's whole life.
    Q_PROPERTY(numbrix::HistoryListModel* history READ historyModel CONSTANT FINAL)
    Q_PROPERTY(bool isDegree READ isDegree NOTIFY isDegreeChanged FINAL)
    Q_PROPERTY(bool isSecondFunction READ isSecondFunction NOTIFY isSecondFunctionChanged FINAL)
    // What the keys whose text follows the state show (and, for the clear
    // and trigonometric keys, send): "AC"/"C", "deg"/"rad", "sin"/"sin⁻¹", ...
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY clearLabelChanged FINAL)
    Q_PROPERTY(QString angleLabel READ angleLabel NOTIFY isDegreeChanged FINAL)
    Q_PROPERTY(QString sineLabel READ sineLabel NOTIFY isSecondFunctionChanged FINAL)
    Q_PROPERTY(QString cosineLabel READ cosineLabel NOTIFY isSecondFunctionChanged FINAL)
    Q_PROPERTY(QString tangentLabel READ tangentLabel NOTIFY isSecondFunctionChanged FINAL)

public:
    using Controller::Controller;

    const QString& expression() const { return expression_; }
    const QString& result() const { return result_; }
    bool resultShown() const { return resultShown_; }
    const QStringList& history() const { return history_.lines(); }
    HistoryListModel* historyModel() { return &history_; }
    bool isDegree() const { return isDegree_; }
    bool isSecondFunction() const { return isSecondFunction_; }
    QString clearLabel() const;
    QString angleLabel() const;
    QString sineLabel() const;
    QString cosineLabel() const;
    QString tangentLabel() const;

    // Applies one key, given by its label ("sin", "√x", "x!", "=", ...).
    Q_INVOKABLE void onButtonClick(const QString& label);
    Q_INVOKABLE void calculateLive();
    Q_INVOKABLE void calculate();
    Q_INVOKABLE void backspace();

signals:
    void expressionChanged();
    void resultChanged();
    void resultShownChanged();
    void isDegreeChanged();
    void isSecondFunctionChanged();
    void clearLabelChanged();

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
    std::string engineSource() const;
    double evaluateExpression() const;

    void setExpression(const QString& text);
    void setResult(const QString& text);
    void setResultShown(bool shown);
    void setIsDegree(bool degree);
    void setIsSecondFunction(bool second);

    QString expression_;
    QString result_;
    bool resultShown_ = false;
    bool isDegree_ = true;
    bool isSecondFunction_ = false;
    HistoryListModel history_{this};
    std::optional<ResultSpan> resultSpan_;
};

}  // namespace numbrix

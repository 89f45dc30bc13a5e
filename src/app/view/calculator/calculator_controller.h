// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>

#include "app/core/controller.h"
#include "app/view/calculator/history_list_model.h"

namespace numbrix {

// The standard calculator: the expression as typed in display symbols, its
// live preview, the result after "=" and the history of finished calculations.
class CalculatorController : public numbrix::Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")
    Q_PROPERTY(QString expression READ expression NOTIFY expressionChanged FINAL)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY resultShownChanged FINAL)
    // Grows by appends only (see HistoryListModel); the same object for the
    // controller's whole life.
    Q_PROPERTY(numbrix::HistoryListModel* history READ historyModel CONSTANT FINAL)
    // "AC" while the display is empty, else "C": what the clear key shows and sends.
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY clearLabelChanged FINAL)

public:
    using Controller::Controller;

    const QString& expression() const { return expression_; }
    const QString& result() const { return result_; }
    bool resultShown() const { return resultShown_; }
    const QStringList& history() const { return history_.lines(); }
    HistoryListModel* historyModel() { return &history_; }
    QString clearLabel() const;

    // Applies one key, given by its label ("7", "×", "⌫", "=", "AC", ...).
    Q_INVOKABLE void onButtonClick(const QString& label);
    Q_INVOKABLE void calculateLive();
    Q_INVOKABLE void calculate();
    Q_INVOKABLE void backspace();
    Q_INVOKABLE void clear();

signals:
    void expressionChanged();
    void resultChanged();
    void resultShownChanged();
    void clearLabelChanged();

private:
    void typeLabel(const QString& label);
    void setExpression(const QString& text);
    void setResult(const QString& text);
    void setResultShown(bool shown);
    void appendHistory(const QString& calculation, const QString& value);
    void clearHistory();

    QString expression_;
    QString result_;
    bool resultShown_ = false;
    HistoryListModel history_{this};
};

}  // namespace numbrix

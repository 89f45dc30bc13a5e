// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

#include "app/core/controller.h"
#include "app/view/calculator/calculator_kind.h"
#include "app/view/calculator/history_list_model.h"

namespace numbrix {

// What the standard and the scientific calculator share: the expression as
// typed in display symbols, its live preview, the result after "=", the
// history of finished calculations and the clear key's text. Screens, the
// display, the keyboard handler and the clipboard work on this type; each
// calculator adds its own keys by overriding onButtonClick (and sentLabel
// for keys whose text follows its state).
//
// A key reaches a calculator one way: press(key) with the key's own label as
// the keypad lists it ("C", "sin", "7"); the calculator decides what that key
// sends now ("AC" or "C", "sin" or "sin⁻¹") and applies it with
// onButtonClick, which takes a label literally.
class Calculator : public numbrix::Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from the controller registry")
    Q_PROPERTY(QString expression READ expression NOTIFY expressionChanged FINAL)
    Q_PROPERTY(QString result READ result NOTIFY resultChanged FINAL)
    Q_PROPERTY(bool resultShown READ resultShown NOTIFY resultShownChanged FINAL)
    // Grows by appends only (see HistoryListModel); the same object for the
    // calculator's whole life.
    Q_PROPERTY(numbrix::HistoryListModel* history READ historyModel CONSTANT FINAL)
    // "AC" while the display is empty, else "C": what the clear key shows and
    // sends (and the keyboard's Escape with it).
    Q_PROPERTY(QString clearLabel READ clearLabel NOTIFY clearLabelChanged FINAL)

public:
    using Controller::Controller;

    const QString& expression() const { return expression_; }
    const QString& result() const { return result_; }
    bool resultShown() const { return resultShown_; }
    QStringList history() const { return history_.lines(); }
    HistoryListModel* historyModel() { return &history_; }
    QString clearLabel() const;
    // Which keys a paste may type.
    virtual CalculatorKind kind() const = 0;

    // A key of the keypad or the keyboard, by the label it is listed with:
    // applies what that key sends now (see sentLabel), and announces the
    // result "=" shows ("equals 4", "Error") or that the history was cleared.
    Q_INVOKABLE void press(const QString& key);
    // Applies one label as it is ("7", "×", "⌫", "=", "AC", "C", "sin⁻¹", ...).
    Q_INVOKABLE virtual void onButtonClick(const QString& label) = 0;
    Q_INVOKABLE virtual void calculateLive() = 0;
    Q_INVOKABLE virtual void calculate() = 0;
    Q_INVOKABLE virtual void backspace() = 0;

    // What key `key` sends now: the clear key ("C") its clearLabel, any
    // other key its own label.
    virtual QString sentLabel(const QString& key) const;

    // Applies `labels` one after another, as onButtonClick would, as one
    // change: each property notifies once at the end, and the live preview
    // is worked out once, as the keys one by one would have left it. A long
    // run (a paste) then costs what its text costs, not what the display's
    // and the preview's work for every key in between would.
    void typeLabels(const QStringList& labels);
    // A history line taken back into the calculation. The value of the
    // calculation at `row` is entered as if typed: it starts a new
    // expression while a result is shown (or nothing is typed), is appended
    // after an operator, and its digits are typed after anything else. False,
    // and nothing changes, for a row outside the history, a value that is no
    // finite number ("Infinity") or one the expression cannot take there (a
    // negative value or one in exponent form after a number).
    Q_INVOKABLE bool useHistoryValue(int row);
    // The expression of the calculation at `row` becomes the current one,
    // with its live preview. False for a row outside the history.
    Q_INVOKABLE bool useHistoryExpression(int row);

signals:
    void expressionChanged();
    void resultChanged();
    void resultShownChanged();
    void clearLabelChanged();
    // A paste was refused whole (its text longer than a paste accepts).
    void pasteRefused();

protected:
    // useHistoryValue for a finite number text ("-5", "1.5e+20").
    virtual bool enterValue(const QString& value) = 0;
    // useHistoryExpression.
    virtual void restoreExpression(const HistoryCalculation& calculation);
    // The operators the keys type: "+", "-", "×", "÷" on both calculators.
    virtual bool isOperator(QChar c) const;
    bool isOperatorLabel(const QString& label) const;
    // Where a number ends, looking back from the end of the expression: at
    // an operator (the scientific calculator adds parentheses).
    virtual bool endsNumber(QChar c) const { return isOperator(c); }
    // Whether the number being typed, at the end of the expression, already
    // holds its one point.
    bool currentNumberHasPoint() const;

    // Setters that notify real changes only; a change of the expression or
    // the result that flips the clear key's text notifies that too.
    void setExpression(const QString& text);
    // Replaces the last `removed` code units of the expression with `added`,
    // in place: typing at the end costs the key, not the expression's length.
    void editExpressionEnd(qsizetype removed, QStringView added);
    void setResult(const QString& text);
    void setResultShown(bool shown);
    HistoryListModel& historyList() { return history_; }

    // For calculateLive: true within typeLabels, where the preview is not
    // worked out now; the expression's length is noted instead, for
    // previewAfterRun. Typing keeps every noted expression the start of the
    // current one (keys append, or replace a trailing operator, which no
    // noted expression ends with); an edit that would change a noted one
    // (a backspace, the "0" a digit replaces) has the preview worked out
    // from the notes first.
    bool deferLivePreview();
    // The live preview as the run's keys, one by one, would have left it,
    // from the lengths deferLivePreview noted (in order; none when no key
    // asked for a preview).
    virtual void previewAfterRun(const std::vector<qsizetype>& notedLengths) = 0;

private:
    // Notifies a change of the expression (unless within typeLabels), and of
    // the clear key's text when it flipped from `clearLabelBefore`.
    void expressionEdited(const QString& clearLabelBefore);
    // Within typeLabels, before the expression changes from index
    // `firstChanged` on: the preview from the notes, when that edit would
    // change a noted expression.
    void beforeExpressionEdit(qsizetype firstChanged);

    QString expression_;
    QString result_;
    bool resultShown_ = false;
    HistoryListModel history_{this};
    // Within typeLabels: the setters store without notifying.
    bool inRun_ = false;
    std::vector<qsizetype> notedLengths_;
    qsizetype longestNoted_ = 0;
};

}  // namespace numbrix

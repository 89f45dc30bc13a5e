// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator.h"

#include <QScopedValueRollback>

#include <algorithm>

#include "app/core/announcer.h"
#include "app/core/set_if_changed.h"
#include "app/view/calculator/finite_number_text.h"
#include "app/view/calculator/key_labels.h"
#include "app/view/calculator/spoken_calculation.h"

namespace numbrix {

// Holds the display state the calculators share and turns key presses, typed runs and history rows
// into changes of it. A press resolves its key to a label and hands that to onButtonClick, while
// the protected setters store the new text and notify. typeLabels sets inRun_, which keeps those
// setters silent and turns live previews into noted lengths. The notes must be worked out before
// an edit cuts into the text they refer to, and the signals follow once the run is over.
QString Calculator::clearLabel() const {
    return clearKeyLabel(expression_, result_);
}

void Calculator::press(const QString& key) {
    // Resolved before the click, because the click can change the text that decides between "AC"
    // and "C".
    const QString label = sentLabel(key);
    // Lets the clearing be announced only when there were lines to clear.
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
    // The size test comes first, so an empty label is never indexed.
    return label.size() == 1 && isOperator(label[0]);
}

bool Calculator::currentNumberHasPoint() const {
    // Scans back from the end: "1.5+2" meets "+" before any point and gives false, "2+1.5" meets
    // the point first and gives true.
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

void Calculator::typeLabels(const QStringList& labels) {
    const QString expressionBefore = expression_;  // shared, not copied
    const QString resultBefore = result_;
    const bool resultShownBefore = resultShown_;
    const QString clearLabelBefore = clearLabel();
    {
        // The preview below must also run inside this scope, so that the result it sets is stored
        // silently.
        const QScopedValueRollback<bool> run(inRun_, true);
        notedLengths_.clear();
        longestNoted_ = 0;
        for (const QString& label : labels) {
            onButtonClick(label);
        }
        if (!notedLengths_.empty()) {
            previewAfterRun(notedLengths_);
        }
        notedLengths_ = {};
    }
    // Only the net change counts: a run that types a digit and removes it again emits nothing
    // here.
    if (expression_ != expressionBefore) {
        emit expressionChanged();
    }
    if (result_ != resultBefore) {
        emit resultChanged();
    }
    if (resultShown_ != resultShownBefore) {
        emit resultShownChanged();
    }
    if (clearLabel() != clearLabelBefore) {
        emit clearLabelChanged();
    }
}

bool Calculator::deferLivePreview() {
    if (!inRun_) {
        return false;
    }
    notedLengths_.push_back(expression_.size());
    longestNoted_ = std::max(longestNoted_, expression_.size());
    return true;
}

void Calculator::beforeExpressionEdit(qsizetype firstChanged) {
    // With lengths 1 and 3 noted for "1+2", an append starts at index 3 and keeps the notes, while
    // a backspace starts at 2 and has them used first.
    if (!inRun_ || notedLengths_.empty() || firstChanged >= longestNoted_) {
        return;
    }
    previewAfterRun(notedLengths_);
    notedLengths_.clear();
    longestNoted_ = 0;
}

void Calculator::expressionEdited(const QString& clearLabelBefore) {
    if (inRun_) {
        return;
    }
    emit expressionChanged();
    if (clearLabel() != clearLabelBefore) {
        emit clearLabelChanged();
    }
}

void Calculator::setExpression(const QString& text) {
    if (expression_ == text) {
        return;
    }
    // The first differing index: 2 for "12+3" against "12-3", or the shorter length when one text
    // begins the other.
    const auto changed =
        std::mismatch(expression_.cbegin(), expression_.cend(), text.cbegin(), text.cend()).first;
    beforeExpressionEdit(changed - expression_.cbegin());
    const QString label = clearLabel();
    expression_ = text;
    expressionEdited(label);
}

void Calculator::editExpressionEnd(qsizetype removed, QStringView added) {
    removed = std::clamp<qsizetype>(removed, 0, expression_.size());
    // Replacing the tail with the same text, or nothing with nothing, is no change and must not
    // notify.
    if (QStringView(expression_).last(removed) == added) {
        return;
    }
    // Called while the old text is still whole, since the noted lengths index into it.
    beforeExpressionEdit(expression_.size() - removed);
    const QString label = clearLabel();
    expression_.chop(removed);
    expression_.append(added);
    expressionEdited(label);
}

void Calculator::setResult(const QString& text) {
    if (inRun_) {
        result_ = text;
        return;
    }
    // Taken before the store, because the clear key's text depends on the result too.
    const QString label = clearLabel();
    if (setIfChanged(*this, result_, text, &Calculator::resultChanged) && clearLabel() != label) {
        emit clearLabelChanged();
    }
}

void Calculator::setResultShown(bool shown) {
    if (inRun_) {
        resultShown_ = shown;
        return;
    }
    setIfChanged(*this, resultShown_, shown, &Calculator::resultShownChanged);
}

}  // namespace numbrix

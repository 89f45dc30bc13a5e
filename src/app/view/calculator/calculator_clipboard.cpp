// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

#include "app/core/announcer.h"
#include "app/view/calculator/calculator.h"
#include "app/view/calculator/pasted_keys.h"

namespace numbrix {
namespace {

// Carries text between a calculator and the system clipboard. Copying picks its text in copiedText
// and hands it to putOnClipboard, which also has it announced; pasting reads plain text and turns
// it into key labels for the calculator to type. The overloads taking a QObject or a Calculator
// pointer check it and then join the same two paths. The clipboard is asked for only when the
// application object is a QGuiApplication, as it belongs to that class.
QClipboard* systemClipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
               ? QGuiApplication::clipboard()
               : nullptr;
}

// The clipboard's plain text, or a null text when it holds none.
QString clipboardText() {
    const QClipboard* clipboard = systemClipboard();
    const QMimeData* data = clipboard == nullptr ? nullptr : clipboard->mimeData();
    return data != nullptr && data->hasText() ? data->text() : QString();
}

}  // namespace

QString copiedText(const QString& expression, const QString& result) {
    // "5+3" with the result "8" copies "8"; "5+" with no result copies "5+".
    if (!result.isEmpty()) {
        return result;
    }
    return expression.isEmpty() ? QStringLiteral("0") : expression;
}

bool typePastedText(Calculator& calculator, QStringView text) {
    const std::optional<QStringList> labels = pastedKeyLabels(text, calculator.kind());
    // The whole text is converted before the calculator is touched, so a refusal cannot leave half
    // a paste typed. An empty list of labels is not a refusal: it goes on to typeLabels and counts
    // as success.
    if (!labels) {
        emit calculator.pasteRefused();  // the display says why nothing happened
        return false;
    }
    calculator.typeLabels(*labels);
    return true;
}

namespace {

bool putOnClipboard(const QString& text) {
    QClipboard* clipboard = systemClipboard();
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->setText(text);
    // Nothing on the screen changes: a screen reader user hears it worked.
    Announcer::instance().announce(QStringLiteral("copied"));
    return true;
}

}  // namespace

bool copyToClipboard(const Calculator& calculator) {
    return putOnClipboard(copiedText(calculator.expression(), calculator.result()));
}

bool pasteFromClipboard(Calculator& calculator) {
    const QString text = clipboardText();
    return !text.isNull() && typePastedText(calculator, text);
}

bool copyToClipboard(QObject* calculator) {
    const auto* typed = qobject_cast<const Calculator*>(calculator);
    // Dereferencing selects the overload taking a Calculator reference, so this does not call
    // itself.
    return typed != nullptr && copyToClipboard(*typed);
}

bool pasteFromClipboard(QObject* calculator) {
    auto* typed = qobject_cast<Calculator*>(calculator);
    return typed != nullptr && pasteFromClipboard(*typed);
}

bool clipboardHasText() {
    return !clipboardText().isNull();
}

bool CalculatorClipboard::copy(Calculator* calculator) const {
    return calculator != nullptr && copyToClipboard(*calculator);
}

bool CalculatorClipboard::paste(Calculator* calculator) const {
    return calculator != nullptr && pasteFromClipboard(*calculator);
}

bool CalculatorClipboard::copyText(const QString& text) const {
    // Empty text is turned down here so that it cannot replace what the clipboard holds.
    return !text.isEmpty() && putOnClipboard(text);
}

}  // namespace numbrix

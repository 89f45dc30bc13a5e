// SPDX-License-Identifier: MIT
#include "app/view/calculator/calculator_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/pasted_keys.h"
#include "app/view/calculator/scientific_controllers.h"

namespace numbrix {
namespace {

// Translates the whole text before the first click, so text that pastedKeyLabels() rejects leaves
// the calculator untouched. An empty list of labels clicks nothing and still counts as success.
template <class Calculator>
bool typeLabels(Calculator& calculator, QStringView text, CalculatorKind kind) {
    const std::optional<QStringList> labels = pastedKeyLabels(text, kind);
    if (!labels) {
        return false;
    }
    for (const QString& label : *labels) {
        calculator.onButtonClick(label);
    }
    return true;
}

// The cast gives null both without an application object and with a plain QCoreApplication; the
// clipboard needs a QGuiApplication.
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

// The result wins over the expression: "2+3" with result "5" gives "5", with no result "2+3", and
// with both empty "0".
QString copiedText(const QString& expression, const QString& result) {
    if (!result.isEmpty()) {
        return result;
    }
    return expression.isEmpty() ? QStringLiteral("0") : expression;
}

bool typePastedText(CalculatorController& calculator, QStringView text) {
    return typeLabels(calculator, text, CalculatorKind::standard);
}

bool typePastedText(ScientificControllers& calculator, QStringView text) {
    return typeLabels(calculator, text, CalculatorKind::scientific);
}

// Finds the calculator's kind at run time; a null or unrelated object returns false before the
// clipboard is touched.
bool copyToClipboard(QObject* calculator) {
    QString text;
    if (const auto* standard = qobject_cast<const CalculatorController*>(calculator)) {
        text = copiedText(standard->expression(), standard->result());
    } else if (const auto* scientific = qobject_cast<const ScientificControllers*>(calculator)) {
        text = copiedText(scientific->expression(), scientific->result());
    } else {
        return false;
    }
    QClipboard* clipboard = systemClipboard();
    if (clipboard == nullptr) {
        return false;
    }
    clipboard->setText(text);
    return true;
}

// False when the clipboard holds no text, the object is neither calculator, or the text has no key
// labels; in each case no key is clicked.
bool pasteFromClipboard(QObject* calculator) {
    const QString text = clipboardText();
    if (text.isNull()) {
        return false;
    }
    if (auto* standard = qobject_cast<CalculatorController*>(calculator)) {
        return typePastedText(*standard, text);
    }
    if (auto* scientific = qobject_cast<ScientificControllers*>(calculator)) {
        return typePastedText(*scientific, text);
    }
    return false;
}

// True promises only that there is text: pasteFromClipboard() can still return false if the text
// does not translate into keys.
bool clipboardHasText() {
    return !clipboardText().isNull();
}

}  // namespace numbrix

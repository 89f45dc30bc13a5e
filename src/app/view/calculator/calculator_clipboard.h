// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QStringView>

namespace numbrix {

class Calculator;

// The text "copy" takes from a calculator: the result as the display shows it
// (the live preview before "=", without its "= "), or the expression when
// there is no result ("0" for an empty one, as shown).
QString copiedText(const QString& expression, const QString& result);

// Types `text` into the calculator as if its usable characters had been
// pressed on the on-screen keys, one after another (as one change, see
// Calculator::typeLabels). False, with nothing changed, when the text is
// longer than a paste accepts; the calculator then emits pasteRefused.
bool typePastedText(Calculator& calculator, QStringView text);

// Between a calculator and the system clipboard. False when there is no
// clipboard (no GUI application).
bool copyToClipboard(const Calculator& calculator);
// False, with nothing changed, when the clipboard holds no text (an image,
// nothing at all) or a text longer than a paste accepts.
bool pasteFromClipboard(Calculator& calculator);
// The same for a caller that holds some object: anything that is not a
// calculator (null included) does nothing and answers false.
bool copyToClipboard(QObject* calculator);
bool pasteFromClipboard(QObject* calculator);
bool clipboardHasText();

// Copy and paste for the display's menu; the keyboard handler calls the
// same functions for Ctrl+C / Ctrl+V and their Insert forms.
class CalculatorClipboard : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE bool copy(numbrix::Calculator* calculator) const;
    Q_INVOKABLE bool paste(numbrix::Calculator* calculator) const;
    // Puts `text` (a history line's expression or value) on the clipboard.
    Q_INVOKABLE bool copyText(const QString& text) const;
    Q_INVOKABLE bool canPaste() const { return clipboardHasText(); }
};

}  // namespace numbrix

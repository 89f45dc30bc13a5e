// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace numbrix {

// What both calculator screens share besides the theme's colours: display
// sizes, the grid's cell ratio, which keys are drawn in the accent colour and
// the names a screen reader says for the keys. Every key asks it for its
// colour and its spoken name; in C++, those calls run no script.
class CalculatorStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The screens' margin and the display's text sizes, in pixels.
    Q_PROPERTY(int margin READ margin CONSTANT)
    Q_PROPERTY(int historySize READ historySize CONSTANT)
    Q_PROPERTY(int expressionSize READ expressionSize CONSTANT)
    Q_PROPERTY(int finalResultSize READ finalResultSize CONSTANT)
    Q_PROPERTY(int previewSize READ previewSize CONSTANT)

public:
    using QObject::QObject;

    int margin() const { return 15; }
    int historySize() const { return 18; }
    int expressionSize() const { return 35; }
    int finalResultSize() const { return 30; }
    int previewSize() const { return 22; }

    // "C", "⌫", "%" and the four operators: the keys drawn in the accent.
    Q_INVOKABLE bool isAccentKey(const QString& label) const;

    // Width-to-height ratio of a keypad cell: wide cells get flatter so the
    // keypad leaves room for the display; narrow ones keep a fixed shape.
    Q_INVOKABLE double cellRatio(double availableWidth, int columns, double threshold) const;

    // What a screen reader says for a key showing `shownText`: a word for
    // digits, operators and functions, the text itself for anything else.
    Q_INVOKABLE QString spokenName(const QString& shownText) const;
};

}  // namespace numbrix

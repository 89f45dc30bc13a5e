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
    Q_PROPERTY(int margin MEMBER kMargin CONSTANT)
    Q_PROPERTY(int historySize MEMBER kHistorySize CONSTANT)
    Q_PROPERTY(int expressionSize MEMBER kExpressionSize CONSTANT)
    Q_PROPERTY(int finalResultSize MEMBER kFinalResultSize CONSTANT)
    Q_PROPERTY(int previewSize MEMBER kPreviewSize CONSTANT)

public:
    using QObject::QObject;

    // "C", "⌫", "%" and the four operators: the keys drawn in the accent.
    Q_INVOKABLE bool isAccentKey(const QString& label) const;

    // Width-to-height ratio of a keypad cell: wide cells get flatter so the
    // keypad leaves room for the display; narrow ones keep a fixed shape.
    Q_INVOKABLE double cellRatio(double availableWidth, int columns, double threshold) const;

    // What a screen reader says for a key showing `shownText`: a word for
    // digits, operators and functions, the text itself for anything else.
    Q_INVOKABLE QString spokenName(const QString& shownText) const;

private:
    int kMargin = 15;
    int kHistorySize = 18;
    int kExpressionSize = 35;
    int kFinalResultSize = 30;
    int kPreviewSize = 22;
};

}  // namespace numbrix

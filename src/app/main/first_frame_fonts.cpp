// SPDX-License-Identifier: MIT
#include "app/main/first_frame_fonts.h"

#include <QGuiApplication>
#include <QMetaObject>
#include <QObject>
#include <QTextLayout>

#include <memory>

#include "app/keys/calculator_style.h"
#include "app/paint/theme.h"
#include "app/view/navbar/shell_layouts.h"

namespace numbrix {
namespace {

QFont poppins(QFont::Weight weight, int pixelSize) {
    QFont font(Theme().fontFamily());
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

QString digits() {
    return QStringLiteral("0123456789");
}

// Loads `fonts[index]` and posts the call for the next one. A posted call
// is dropped with its context, so the chain ends with the context.
void loadFrom(std::shared_ptr<const std::vector<FirstFrameFont>> fonts, std::size_t index,
              QObject* context) {
    if (index >= fonts->size()) {
        return;
    }
    const FirstFrameFont& entry = (*fonts)[index];
    QTextLayout layout(entry.sample, entry.font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QMetaObject::invokeMethod(
        context, [fonts, index, context] { loadFrom(fonts, index + 1, context); },
        Qt::QueuedConnection);
}

}  // namespace

std::vector<FirstFrameFont> firstFrameFonts(double width) {
    const CalculatorStyle style;
    std::vector<FirstFrameFont> fonts{
        // The keys, "=" a size larger.
        {poppins(QFont::Medium, 24), digits() + QStringLiteral(".+-×÷%AC⌫")},
        {poppins(QFont::Medium, 25), QStringLiteral("=")},
        // The display's expression and result lines.
        {poppins(QFont::Medium, style.expressionSize()), digits()},
        {poppins(QFont::Medium, style.previewSize()), digits()},
        {QGuiApplication::font(), digits()},
    };
    // The tabs' labels, the selected one in bold.
    const bool wide = width >= kWideShellMinWidth;
    const int labelSize = wide ? 12 : 11;
    for (QFont::Weight weight : {wide ? QFont::Normal : QFont::Medium, QFont::Bold}) {
        fonts.push_back({poppins(weight, labelSize), digits()});
    }
    return fonts;
}

void loadFirstFrameFontsAhead(double width, QObject* context) {
    auto fonts = std::make_shared<const std::vector<FirstFrameFont>>(firstFrameFonts(width));
    QMetaObject::invokeMethod(
        context, [fonts, context] { loadFrom(fonts, 0, context); }, Qt::QueuedConnection);
}

}  // namespace numbrix

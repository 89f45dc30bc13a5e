// SPDX-License-Identifier: MIT
#pragma once
// The toolkit's floor that the start-up and key benchmarks measure the
// program against: a Qt Quick window showing one line of text in the
// program's font family, which any key changes ("0" and "5" in turn), the
// least a window that shows a number can do for a key.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <cstdio>

namespace numbrix::bench {

// Puts the text into `window` (980 x 760 at 10, 10 on white) with the
// keyboard focus; false, with the reason on standard error, when it cannot
// be built. The font must have been added to the font database.
inline bool showBareText(QQmlEngine& engine, QQuickWindow& window) {
    window.setGeometry(10, 10, 980, 760);
    window.setColor(Qt::white);
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\n"
        "Text {\n"
        "    x: 40; y: 40\n"
        "    text: \"0\"\n"
        "    font.family: \"Poppins\"; font.pixelSize: 48\n"
        "    Keys.onPressed: text = text === \"0\" ? \"5\" : \"0\"\n"
        "}",
        QUrl());
    auto* text = qobject_cast<QQuickItem*>(component.create());
    if (text == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return false;
    }
    text->setParent(window.contentItem());
    text->setParentItem(window.contentItem());
    text->forceActiveFocus();
    return true;
}

}  // namespace numbrix::bench

// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>

namespace numbrix {

// The item of one finished calculation in a calculator's history (its
// expression line and its "= value" line are its children in QML). It is an
// item type of its own so that a screen reader gets a second action on it
// besides Press: "Use expression", which puts the calculation's expression
// back as the current one (history_entry_accessible.*). Press, the default,
// takes the value back, through the QML's Accessible.onPressAction.
class HistoryEntry : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit HistoryEntry(QQuickItem* parent = nullptr);

signals:
    // A screen reader asked for the expression (the "Use expression"
    // action); the QML decides whether it may and does it.
    void expressionRequested();
};

}  // namespace numbrix

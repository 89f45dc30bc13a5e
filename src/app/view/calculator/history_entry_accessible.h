// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/qtguiglobal.h>

// Qt built without accessibility (as for Windows here) has no accessibles:
// history entries then have none either.
#if QT_CONFIG(accessibility)
#include <QAccessibleObject>
#endif

namespace numbrix {

#if QT_CONFIG(accessibility)

class HistoryEntry;

// What a screen reader is told about a finished calculation in the history:
// the role and name given in QML (the item's Accessible properties), its
// place on the screen, Qt's visibility states, and two actions. Qt Quick's
// own accessible of an item offers only the actions of its role, so an
// entry has an accessible of its own to offer the second one.
//   "Press" (the default, listed first): the QML's Accessible.onPressAction
//       (the value taken back);
//   "Use expression": the item's expressionRequested() (its expression
//       made the current one).
class HistoryEntryAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit HistoryEntryAccessible(HistoryEntry* entry);

    // The second action's name, as a screen reader lists it.
    static QString useExpressionAction();

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    HistoryEntry* entry() const;
    // The item's Accessible attached object (role, name, the press
    // signal), or null when the QML gave it none.
    QObject* attached() const;
};

#endif

// Makes history entries use HistoryEntryAccessible; once per process,
// before the first entry is read by the accessibility bridge (HistoryEntry's
// constructor calls it). Does nothing in a Qt without accessibility.
void installHistoryEntryAccessible();

}  // namespace numbrix

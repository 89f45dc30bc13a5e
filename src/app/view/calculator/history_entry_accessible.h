// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/qtguiglobal.h>

// Qt built without accessibility (as for Windows here) has no accessibles:
// history entries then have none either.
#if QT_CONFIG(accessibility)
#include "app/keys/quick_item_accessible.h"
#endif

namespace numbrix {

#if QT_CONFIG(accessibility)

class HistoryEntry;

// What a screen reader is told about a finished calculation in the history:
// what Qt's accessible of the item would answer (the QML's role and name,
// the place on the screen, the visibility states) and two actions. Qt
// Quick's own accessible of an item offers only the actions of its role, so
// an entry has an accessible of its own to offer the second one.
//   "Press" (the default, listed first): the QML's Accessible.onPressAction
//       (the value taken back);
//   "Use expression": the item's expressionRequested() (its expression
//       made the current one).
class HistoryEntryAccessible final : public QuickItemAccessible {
public:
    explicit HistoryEntryAccessible(HistoryEntry* entry);

    // The second action's name, as a screen reader lists it.
    static QString useExpressionAction();

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

private:
    HistoryEntry* entry() const;
};

#endif

// Makes history entries use HistoryEntryAccessible; once per process,
// before the first entry is read by the accessibility bridge (HistoryEntry's
// constructor calls it). Does nothing in a Qt without accessibility.
void installHistoryEntryAccessible();

}  // namespace numbrix

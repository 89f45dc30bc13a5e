// SPDX-License-Identifier: MIT
#include "app/view/calculator/history_entry.h"

#include "app/view/calculator/history_entry_accessible.h"

namespace numbrix {

// Every construction requests the accessible factory; a function-local static installs it just
// once.
HistoryEntry::HistoryEntry(QQuickItem* parent) : QQuickItem(parent) {
    installHistoryEntryAccessible();
}

}  // namespace numbrix

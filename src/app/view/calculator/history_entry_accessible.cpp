// SPDX-License-Identifier: MIT
#include "app/view/calculator/history_entry_accessible.h"

#include "app/view/calculator/history_entry.h"

namespace numbrix {

#if QT_CONFIG(accessibility)
namespace {

QAccessibleInterface* historyEntryFactory(const QString&, QObject* object) {
    auto* entry = qobject_cast<HistoryEntry*>(object);
    // An entry the QML did not make accessible stays out of the tree, as Qt's
    // own factory leaves such items out.
    if (entry == nullptr || QuickItemAccessible::attachedOf(entry) == nullptr) {
        return nullptr;
    }
    return new HistoryEntryAccessible(entry);
}

}  // namespace

void installHistoryEntryAccessible() {
    // Factories installed later are asked first: this one comes before Qt
    // Quick's, which answers for every item.
    static const bool installed = [] {
        QAccessible::installFactory(historyEntryFactory);
        return true;
    }();
    (void)installed;
}

HistoryEntryAccessible::HistoryEntryAccessible(HistoryEntry* entry)
    : QuickItemAccessible(entry, QAccessible::StaticText) {}

QString HistoryEntryAccessible::useExpressionAction() {
    return QStringLiteral("Use expression");
}

HistoryEntry* HistoryEntryAccessible::entry() const {
    return static_cast<HistoryEntry*>(item());
}

QStringList HistoryEntryAccessible::actionNames() const {
    return {pressAction(), useExpressionAction()};
}

void HistoryEntryAccessible::doAction(const QString& actionName) {
    // The QML decides whether the entry may act (one on a screen put aside
    // does nothing).
    if (actionName == useExpressionAction()) {
        if (HistoryEntry* own = entry()) {
            emit own->expressionRequested();
        }
        return;
    }
    QuickItemAccessible::doAction(actionName);
}

#else

void installHistoryEntryAccessible() {}

#endif

}  // namespace numbrix

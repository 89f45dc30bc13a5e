// SPDX-License-Identifier: MIT
#pragma once
// Finds the item a benchmark clicks among a window's items: the shell's
// navigation entries carry the number of the tab they open.
#include <QByteArray>
#include <QQuickItem>
#include <QVariant>

namespace numbrix::bench {

// The first item (depth first from `root`) whose class name starts with
// `className` and whose "tab" property is `tab`, or null. The item tree is
// the program's own, a few levels deep, so the recursion stays shallow.
inline QQuickItem* findByClassAndTab(QQuickItem* root, const char* className, int tab) {
    if (root == nullptr) {
        return nullptr;
    }
    if (QByteArray(root->metaObject()->className()).startsWith(className) &&
        root->property("tab").toInt() == tab) {
        return root;
    }
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findByClassAndTab(child, className, tab)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace numbrix::bench

// SPDX-License-Identifier: MIT
#include "app/kit/press_control.h"

#include <QMetaObject>

namespace numbrix {

namespace {

// QML's Accessible attached object, or the program's stand-in for it where
// Qt has no accessibility: a child of the item with a pressAction signal.
QObject* accessibleOf(const QQuickItem* control) {
    for (QObject* child : control->children()) {
        if ((child->inherits("QQuickAccessibleAttached") ||
             child->inherits("numbrix::AccessibleStandInAttached")) &&
            child->metaObject()->indexOfSignal("pressAction()") >= 0) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

bool pressControl(QQuickItem* control) {
    if (control == nullptr) {
        return false;
    }
    if (QObject* accessible = accessibleOf(control)) {
        return QMetaObject::invokeMethod(accessible, "pressAction");
    }
    if (control->metaObject()->indexOfMethod("click()") >= 0) {
        return QMetaObject::invokeMethod(control, "click");
    }
    return false;
}

bool isTextInput(const QQuickItem* item) {
    return item != nullptr &&
           (item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit"));
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "app/main/app_navigation.h"

namespace numbrix {

// Relays page requests to the installed stack object by calling its pushPage and popPage by name;
// setting the same object again emits nothing.
void AppNavigation::setStack(const QJSValue& stack) {
    if (stack_.strictlyEquals(stack)) {
        return;
    }
    stack_ = stack;
    emit stackChanged();
}

QVariant AppNavigation::push(const QVariant& page, const QString& name,
                             const QVariant& properties) {
    QVariant opened;
    if (stack_.isNull()) {
        emit stackWanted();
    }
    // Read again after stackWanted, whose handler may have installed the stack; if there is still
    // none, the result stays an invalid QVariant.
    if (QObject* stack = stack_.toQObject()) {
        QMetaObject::invokeMethod(stack, "pushPage", Q_RETURN_ARG(QVariant, opened),
                                  Q_ARG(QVariant, page), Q_ARG(QVariant, name),
                                  Q_ARG(QVariant, properties));
    }
    return opened;
}

void AppNavigation::pop() {
    if (QObject* stack = stack_.toQObject()) {
        QMetaObject::invokeMethod(stack, "popPage");
    }
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#pragma once
// Calls a method of a screen or controller by name, as the benchmarks drive
// them. A call Qt cannot make (a renamed function, or a QML function whose
// parameter became typed) is only a warning to Qt, and the benchmark would
// go on timing frames in which nothing happened; here it ends the run.
#include <QMetaObject>
#include <QObject>
#include <QtGlobal>

#include <utility>

namespace numbrix::bench {

template <class... Arguments>
void invoke(QObject* object, const char* method, Arguments&&... arguments) {
    if (object == nullptr ||
        !QMetaObject::invokeMethod(object, method, std::forward<Arguments>(arguments)...)) {
        qFatal("cannot call %s on %s", method,
               object != nullptr ? object->metaObject()->className() : "nothing");
    }
}

}  // namespace numbrix::bench

// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/view/navbar/shell_layouts.h"

namespace numbrix {

// The shell's layout for its width, for QML: ShellLayout.file(width) is the
// layout's file (the rule is in shell_layouts.h).
class ShellLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString file(double width) const {
        return QString::fromLatin1(shellLayoutUrl(width));
    }
};

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

namespace numbrix {

// Screens obtain their controllers by class name:
// Controllers.get("NavBarController"). The controller is registered (with its
// onInit) on first request and bound to the page current at that moment.
class QmlControllers : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Controllers)
    QML_SINGLETON

public:
    using QObject::QObject;

    // The controller, or null for a class name no feature registered.
    Q_INVOKABLE QVariant get(const QString& name) const;
};

}  // namespace numbrix

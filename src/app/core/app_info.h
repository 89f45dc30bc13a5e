// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "app/core/app_title.h"

namespace numbrix {

// Facts about the application that screens show: AppInfo.title.
class AppInfo : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    using QObject::QObject;

    static QString title() { return QString::fromUtf8(kAppTitle); }
};

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUrl>

namespace numbrix {

// The shell's four tabs in order: label, icons (outlined when not selected,
// rounded when selected) and the file of the tab's screen (the calculator's
// is compiled with the shell, see TabScreen). Kept in C++ so that it is not
// compiled with every file that imports the module. An index outside the
// tabs gives empty texts and addresses.
class NavTabs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int count READ count CONSTANT FINAL)

public:
    using QObject::QObject;

    static int count();
    Q_INVOKABLE static QString label(int index);
    Q_INVOKABLE static QUrl screen(int index);
    Q_INVOKABLE static QString outlinedIcon(int index);
    Q_INVOKABLE static QString selectedIcon(int index);
};

}  // namespace numbrix

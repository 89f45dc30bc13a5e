// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>

namespace numbrix {

// What the screens set through QML's Accessible attached properties, for a
// Qt built without accessibility (Qt for Windows built with MinGW-w64 10,
// whose UI Automation headers are too old): there Qt Quick has no Accessible
// type, and every screen that names it would fail to load. This stand-in,
// registered as Numbrix's Accessible only in such a build, keeps the values;
// no assistive technology can see them.
class AccessibleStandInAttached : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString name MEMBER name_ NOTIFY changed)
    Q_PROPERTY(QString description MEMBER description_ NOTIFY changed)
    Q_PROPERTY(int role MEMBER role_ NOTIFY changed)
    Q_PROPERTY(bool ignored MEMBER ignored_ NOTIFY changed)
    Q_PROPERTY(bool checkable MEMBER checkable_ NOTIFY changed)
    Q_PROPERTY(bool checked MEMBER checked_ NOTIFY changed)
    Q_PROPERTY(bool selected MEMBER selected_ NOTIFY changed)
public:
    using QObject::QObject;

signals:
    void changed();
    void pressAction();

private:
    QString name_;
    QString description_;
    int role_ = 0;
    bool ignored_ = false;
    bool checkable_ = false;
    bool checked_ = false;
    bool selected_ = false;
};

class AccessibleStandIn : public QObject {
    Q_OBJECT
    QML_ATTACHED(AccessibleStandInAttached)
public:
    // The roles the screens name (values as QAccessible's).
    enum Role {
        Graphic = 0x00000028,
        StaticText = 0x00000029,
        Button = 0x0000002B,
        PageTab = 0x00000025,
        ProgressBar = 0x00000030,
        Dialog = 0x00000012,
        Pane = 0x00000010,
        EditableText = 0x0000002A,
        Heading = 0x414,
        ToolTip = 0x0000000D,
    };
    Q_ENUM(Role)

    static AccessibleStandInAttached* qmlAttachedProperties(QObject* object) {
        return new AccessibleStandInAttached(object);
    }
};

}  // namespace numbrix

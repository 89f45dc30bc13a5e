// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/qtguiglobal.h>

// Qt built without accessibility (as for Windows here) has no accessibles:
// keys then keep Qt Quick's (stand-in) behaviour.
#if QT_CONFIG(accessibility)
#include <QAccessibleObject>
#endif
#include <QPointer>

namespace numbrix {

#if QT_CONFIG(accessibility)

class KeyButton;

// What a screen reader is told about a key. Qt 6.4's accessible of a Qt
// Quick item never reports the item disabled, so a dimmed key (a digit the
// number system's base lacks) was read as one that can be pressed. A key
// therefore has an accessible of its own: the role, name and description
// given in QML (the item's Accessible properties), its place on the screen,
// the "Press" action (which runs the QML's Accessible.onPressAction), and the
// state Qt's would give, with `disabled` set while the key is.
class KeyButtonAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit KeyButtonAccessible(KeyButton* key);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    KeyButton* key() const;
    // The item's Accessible attached object (role, name, description, the
    // press signal), or null when the QML gave it none.
    QObject* attached() const;
};

#endif

// Makes keys use KeyButtonAccessible; once per process, before the first key
// is read by the accessibility bridge (KeyButton's constructor calls it).
// Does nothing in a Qt without accessibility.
void installKeyButtonAccessible();

}  // namespace numbrix

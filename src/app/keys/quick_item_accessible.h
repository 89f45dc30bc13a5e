// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/qtguiglobal.h>

// Qt built without accessibility (as for Windows here) has no accessibles,
// so there is nothing to derive from.
#if QT_CONFIG(accessibility)
#include <QAccessibleObject>

class QQuickItem;

namespace numbrix {

// The part of a Qt Quick item's own accessible that answers as Qt's would:
// the role, name and description given in QML (the item's Accessible
// properties), the accessible parent, the place on the screen, the
// visibility states, no children, and the "Press" action (which runs the
// QML's Accessible.onPressAction). An item gets an accessible of its own for
// what Qt Quick's lacks (a state, an action); it derives from this one and
// adds only that.
class QuickItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    // `fallbackRole`: the role while the QML gives none.
    QuickItemAccessible(QQuickItem* item, QAccessible::Role fallbackRole);

    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text kind) const override;
    QAccessible::Role role() const override;
    // Invisible and offscreen, as Qt's; a derived item adds its own states.
    QAccessible::State state() const override;
    QRect rect() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

    // The item's Accessible attached object (role, name, description, the
    // press signal), or null when the QML gave it none.
    static QObject* attachedOf(const QQuickItem* item);

protected:
    // Null once the item is gone.
    QQuickItem* item() const;
    QObject* attached() const;

private:
    QAccessible::Role fallbackRole_;
};

}  // namespace numbrix

#endif

// SPDX-License-Identifier: MIT
#pragma once

#include <QtGui/qtguiglobal.h>

// Qt built without accessibility (as for Windows here) has no accessibles:
// keys then keep Qt Quick's (stand-in) behaviour.
#if QT_CONFIG(accessibility)
#include "app/keys/quick_item_accessible.h"
#endif
#include <QPointer>

namespace numbrix {

#if QT_CONFIG(accessibility)

class KeyButton;

// What a screen reader is told about a key. Qt 6.4's accessible of a Qt
// Quick item never reports the item disabled, so a dimmed key (a digit the
// number system's base lacks) was read as one that can be pressed. A key
// therefore has an accessible of its own: what Qt's would answer (the QML's
// role, name and description, the place on the screen, the "Press" action),
// with `disabled` set while the key is, and pressed, focusable and focused.
class KeyButtonAccessible final : public QuickItemAccessible {
public:
    explicit KeyButtonAccessible(KeyButton* key);

    QAccessible::State state() const override;

private:
    KeyButton* key() const;
};

#endif

// Makes keys use KeyButtonAccessible; once per process, before the first key
// is read by the accessibility bridge (KeyButton's constructor calls it).
// Does nothing in a Qt without accessibility.
void installKeyButtonAccessible();

}  // namespace numbrix

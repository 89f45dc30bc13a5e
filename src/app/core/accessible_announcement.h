// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

namespace numbrix {

// Says `text` through Qt's accessibility bridge, when a screen reader
// listens (nothing otherwise, and nothing in a Qt without accessibility).
//
// Qt 6.4's bridge has no announcement of its own. What screen readers on
// Linux present unasked is a notification that appears: Orca speaks a
// notification's name when it is shown, without its role when the
// notification sits in a status bar. So each text becomes a notification
// object of the window's status bar that is shown once. Neither object is
// a child in the window's tree (a reader walking the window never meets
// them, and the tree holds only what the screen shows); they answer their
// parent, role, name and state, and the last few stay alive so that a
// reader still reading one of them finds it.
void announceToAccessibility(const QString& text);

}  // namespace numbrix

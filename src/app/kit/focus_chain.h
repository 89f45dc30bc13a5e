// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickItem>

namespace numbrix {

// The controls Tab and Shift+Tab move through, in reading order: the items
// below `root` that take the focus on Tab (activeFocusOnTab), are shown
// (visible, not transparent, not empty) and enabled, in the order their
// parents hold them, which is the order a screen reader reads them in.
//
// A list or grid view's entries count in their model's order, also those
// not built yet: stepping onto one scrolls the view to it, which builds it.
// A view whose property tabWalksShownEntriesOnly is true is walked as any
// other item instead: its entries decide for themselves (by being in sight).
// The chain wraps around at both ends. An item whose property
// outsideTabChain is true is left out with everything in it.

// Whether Tab stops at the item.
bool takesTabFocus(const QQuickItem* item);

// The control after (forward) or before `current` in the chain below
// `root`, brought into view (scrolled to in its lists and scroll areas), or
// nullptr when there is none. A `current` that is no control (a screen's
// focus node) counts as its place in the tree: Tab goes to the first
// control after it.
QQuickItem* nextInFocusChain(QQuickItem* root, QQuickItem* current, bool forward);

// Scrolls every scroll area around `item` so that it is in view.
void bringIntoView(QQuickItem* item);

}  // namespace numbrix

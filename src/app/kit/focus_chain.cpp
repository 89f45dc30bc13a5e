// SPDX-License-Identifier: MIT
#include "app/kit/focus_chain.h"

#include <QMetaObject>

#include <algorithm>
#include <vector>

namespace numbrix {

namespace {

// Room kept between a control brought into view and the scroll area's edge,
// so that its focus ring shows too.
constexpr qreal kViewMargin = 8;

// QQuickItemView's PositionMode: the entry wholly in view, moving as little
// as needed.
constexpr int kPositionContain = 4;

// One stop of the chain: a control, or the entry `index` of a list or grid
// view (built or not).
struct Stop {
    QQuickItem* item = nullptr;
    QQuickItem* view = nullptr;
    int index = -1;
};

struct Walk {
    QQuickItem* current = nullptr;
    std::vector<Stop> stops;
    // Where `current` is: its stop, or (when it is no stop) the number of
    // stops before it; -1 when the walk did not meet it.
    int currentAt = -1;
    bool currentIsStop = false;
};

bool isItemView(const QQuickItem* item) {
    return item->inherits("QQuickItemView");
}

bool isFlickable(const QQuickItem* item) {
    return item->inherits("QQuickFlickable");
}

QQuickItem* contentItemOf(const QQuickItem* flickable) {
    return flickable->property("contentItem").value<QQuickItem*>();
}

// A part of the window that is built and shown but out of view on purpose
// (the narrow layout's pages beside the selected one) says so with the
// property outsideTabChain; Tab would scroll it into view otherwise.
bool outsideTabChain(const QQuickItem* item) {
    return item->property("outsideTabChain").toBool();
}

bool opaqueAllTheWay(const QQuickItem* item) {
    for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) {
        if (at->opacity() <= 0) {
            return false;
        }
    }
    return true;
}

// The first (or last) control in the subtree of `top`, `top` included.
QQuickItem* controlIn(QQuickItem* top, bool first) {
    QQuickItem* found = nullptr;
    std::vector<QQuickItem*> stack{top};
    while (!stack.empty()) {
        QQuickItem* item = stack.back();
        stack.pop_back();
        if (!item->isVisible() || !item->isEnabled() || outsideTabChain(item)) {
            continue;
        }
        if (takesTabFocus(item)) {
            found = item;
            if (first) {
                return found;
            }
        }
        const QList<QQuickItem*> children = item->childItems();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            stack.push_back(*child);
        }
    }
    return found;
}

// A view that makes only its entries in sight stops (the calculator's
// history) says so with the property tabWalksShownEntriesOnly; it is walked
// as any other item, so that its entries out of sight cost no Tab press.
bool walksShownEntriesOnly(const QQuickItem* view) {
    return view->property("tabWalksShownEntriesOnly").toBool();
}

// A view whose entries are controls (the pickers' lists, the menus' grids),
// as its built entries show; a view of texts (the calculator's history) is
// walked as any other item.
bool viewOfControls(const QQuickItem* view) {
    const QQuickItem* content = contentItemOf(view);
    if (content == nullptr) {
        return false;
    }
    const QList<QQuickItem*> entries = content->childItems();
    return std::any_of(entries.cbegin(), entries.cend(),
                       [](QQuickItem* entry) { return controlIn(entry, true) != nullptr; });
}

int entryCount(const QQuickItem* view) {
    return std::max(0, view->property("count").toInt());
}

// The model index of the entry of `view` that holds `item`, or -1.
int entryIndexOf(QQuickItem* view, const QQuickItem* item) {
    const QQuickItem* content = contentItemOf(view);
    if (item == nullptr || content == nullptr || !content->isAncestorOf(item)) {
        return -1;
    }
    const QQuickItem* entry = item;
    while (entry->parentItem() != content) {
        entry = entry->parentItem();
    }
    int index = -1;
    QMetaObject::invokeMethod(view, "indexAt", Q_RETURN_ARG(int, index),
                              Q_ARG(qreal, entry->x() + entry->width() / 2),
                              Q_ARG(qreal, entry->y() + entry->height() / 2));
    return index;
}

void collectStops(QQuickItem* root, Walk& walk) {
    std::vector<QQuickItem*> stack{root};
    while (!stack.empty()) {
        QQuickItem* item = stack.back();
        stack.pop_back();
        if (!item->isVisible() || !item->isEnabled() || outsideTabChain(item)) {
            continue;
        }
        if (item == walk.current && walk.currentAt < 0) {
            walk.currentAt = static_cast<int>(walk.stops.size());
        }
        if (isItemView(item) && !walksShownEntriesOnly(item) && viewOfControls(item)) {
            const int here = entryIndexOf(item, walk.current);
            const int count = entryCount(item);
            for (int index = 0; index < count; ++index) {
                if (index == here) {
                    walk.currentAt = static_cast<int>(walk.stops.size());
                    walk.currentIsStop = true;
                }
                walk.stops.push_back({nullptr, item, index});
            }
            continue;
        }
        if (takesTabFocus(item)) {
            if (walk.current != nullptr &&
                (item == walk.current || item->isAncestorOf(walk.current))) {
                walk.currentAt = static_cast<int>(walk.stops.size());
                walk.currentIsStop = true;
            }
            walk.stops.push_back({item, nullptr, -1});
        }
        const QList<QQuickItem*> children = item->childItems();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            stack.push_back(*child);
        }
    }
}

// The control of a stop, built and in view.
QQuickItem* controlOf(const Stop& stop, bool forward) {
    if (stop.item != nullptr) {
        bringIntoView(stop.item);
        return stop.item;
    }
    QMetaObject::invokeMethod(stop.view, "positionViewAtIndex", Q_ARG(int, stop.index),
                              Q_ARG(int, kPositionContain));
    QQuickItem* entry = nullptr;
    QMetaObject::invokeMethod(stop.view, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, entry),
                              Q_ARG(int, stop.index));
    QQuickItem* control = entry == nullptr ? nullptr : controlIn(entry, forward);
    if (control != nullptr) {
        bringIntoView(control);
    }
    return control;
}

// Moves the scroll area's content along one axis so that [start, end] (in
// content coordinates) is in view; what is in view already stays where it
// is (a paged view's page stays in place).
qreal scrolledTo(qreal position, qreal extent, qreal origin, qreal contentExtent, qreal start,
                 qreal end) {
    qreal wanted = position;
    if (start < position) {
        wanted = start - kViewMargin;
    } else if (end > position + extent) {
        wanted = end + kViewMargin - extent;
    } else {
        return position;
    }
    return std::clamp(wanted, origin, origin + std::max<qreal>(0, contentExtent - extent));
}

}  // namespace

bool takesTabFocus(const QQuickItem* item) {
    return item != nullptr && item->activeFocusOnTab() && item->isVisible() && item->isEnabled() &&
           item->width() > 0 && item->height() > 0 && opaqueAllTheWay(item);
}

QQuickItem* nextInFocusChain(QQuickItem* root, QQuickItem* current, bool forward) {
    if (root == nullptr) {
        return nullptr;
    }
    Walk walk;
    walk.current = current;
    collectStops(root, walk);
    const int count = static_cast<int>(walk.stops.size());
    if (count == 0) {
        return nullptr;
    }
    int target = 0;
    if (walk.currentAt < 0) {
        target = forward ? 0 : count - 1;
    } else if (walk.currentIsStop) {
        target = walk.currentAt + (forward ? 1 : -1);
    } else {
        target = forward ? walk.currentAt : walk.currentAt - 1;
    }
    target = ((target % count) + count) % count;
    return controlOf(walk.stops[static_cast<std::size_t>(target)], forward);
}

void bringIntoView(QQuickItem* item) {
    for (QQuickItem* area = item == nullptr ? nullptr : item->parentItem(); area != nullptr;
         area = area->parentItem()) {
        if (!isFlickable(area)) {
            continue;
        }
        QQuickItem* content = contentItemOf(area);
        if (content == nullptr || !content->isAncestorOf(item)) {
            continue;
        }
        const QRectF box =
            item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        const qreal contentHeight = area->property("contentHeight").toReal();
        if (contentHeight > area->height()) {
            const qreal y = area->property("contentY").toReal();
            const qreal wanted = scrolledTo(y, area->height(), area->property("originY").toReal(),
                                            contentHeight, box.top(), box.bottom());
            if (wanted != y) {
                area->setProperty("contentY", wanted);
            }
        }
        const qreal contentWidth = area->property("contentWidth").toReal();
        if (contentWidth > area->width()) {
            const qreal x = area->property("contentX").toReal();
            const qreal wanted = scrolledTo(x, area->width(), area->property("originX").toReal(),
                                            contentWidth, box.left(), box.right());
            if (wanted != x) {
                area->setProperty("contentX", wanted);
            }
        }
    }
}

}  // namespace numbrix

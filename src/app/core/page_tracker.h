// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QQuickItem;

namespace numbrix {

// Tells the controller registry when a page is pushed above the shell and
// when it is gone, so controllers registered by that page are discarded with
// it. Used by the frame's page stack.
class PageTracker : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)

public:
    using QObject::QObject;

    int depth() const;

    // Call before the page's item is created, so the controllers it obtains
    // while building belong to it.
    Q_INVOKABLE void pagePushed(const QString& name);
    // Call with the popped page's item. The page is closed for the registry
    // at once (a page pushed next gets fresh controllers), but its
    // controllers are discarded only once the item is destroyed (after its
    // exit transition), never while it is still drawn. A null item closes
    // the page and discards its controllers at once.
    Q_INVOKABLE void pageClosing(QObject* pageItem);

    // True when `item` is, or lies inside, a page item passed to pageClosing
    // that is not destroyed yet.
    static bool isOnClosingPage(const QQuickItem* item);

signals:
    void depthChanged();

private:
    void popOne();
};

}  // namespace numbrix

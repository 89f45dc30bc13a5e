// SPDX-License-Identifier: MIT
#include "app/view/settings/page_process_watch.h"

#include <QMetaMethod>
#include <QQuickItem>

namespace numbrix {
namespace {

// QQuickWebEngineView::renderProcessTerminated(status, exitCode).
constexpr QByteArrayView kEndSignal = "renderProcessTerminated";

}  // namespace

// Finds the page process's end signal by name among the view's direct children at run time and
// passes it on as ended(), so no web engine type is named in the code.
PageProcessWatch::PageProcessWatch(QQuickItem* view) : QObject(view) {
    const QMetaMethod relaySlot = metaObject()->method(metaObject()->indexOfSlot("relay()"));
    for (QQuickItem* child : view->childItems()) {
        const QMetaObject* meta = child->metaObject();
        for (int i = 0; i < meta->methodCount() && !watching_; ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal && method.name() == kEndSignal) {
                // relay() takes no arguments, which Qt permits: a slot may ignore the signal's
                // status and exit code. A connection that succeeds ends the search.
                watching_ = static_cast<bool>(connect(child, method, this, relaySlot));
            }
        }
    }
}

void PageProcessWatch::relay() {
    emit ended();
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "app/core/announcer.h"

#include <QJSEngine>
#include <QLoggingCategory>

#include <utility>

#include "app/core/accessible_announcement.h"
#include "app/core/host_services.h"

namespace numbrix {

Q_LOGGING_CATEGORY(lcAnnouncements, "numbrix.announcements", QtInfoMsg)

Announcer& Announcer::instance() {
    static Announcer* const announcer = new Announcer;  // lives as long as the process
    return *announcer;
}

Announcer* Announcer::create(QQmlEngine*, QJSEngine*) {
    Announcer* announcer = &instance();
    // Without this the QML engine would take the singleton as its own and delete it, though C++
    // callers may still use it.
    QJSEngine::setObjectOwnership(announcer, QJSEngine::CppOwnership);
    return announcer;
}

void Announcer::announce(const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    pending_ = text;
    // Announcing "1" and then "2" in one turn posts a single call, which finds only "2".
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(this, &Announcer::flush, Qt::QueuedConnection);
    }
}

void Announcer::flush() {
    // Cleared, like pending_ below, before delivery: a text announced from the output or a slot
    // then posts a call of its own.
    flushPosted_ = false;
    // A direct flush() may have said the text before the posted call arrives.
    if (pending_.isEmpty()) {
        return;
    }
    const QString text = std::exchange(pending_, QString());
    qCDebug(lcAnnouncements) << "announcing" << text;
    deliver(text);
    emit announced(text);
}

void Announcer::setOutput(Output output) {
    output_ = std::move(output);
}

void Announcer::deliver(const QString& text) const {
    if (output_) {
        output_(text);
    } else if (ScreenReaderAnnouncer* host = hostServices().announcer) {
        host->announce(text);
    } else {
        announceToAccessibility(text);
    }
}

}  // namespace numbrix

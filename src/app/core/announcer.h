// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <functional>

class QJSEngine;
class QQmlEngine;

namespace numbrix {

// What a screen reader is to say about a change that has no focus of its own:
// the result after "=", a converter's other row after a key, the page that
// opened. A screen reader reads what has the focus; the texts that change
// here sit elsewhere, so they are announced.
//
// Every text announced during one turn of the event loop makes one
// utterance, the newest: a key that changes several things is heard once,
// and a new utterance replaces the one being spoken. Announcing costs a text
// copy and, once per turn, a posted call; nothing is sent while no screen
// reader listens.
//
// Where it goes: to the host's announcer when the host has one (Windows: UI
// Automation notification events), else to the accessibility bridge of Qt
// (Linux: AT-SPI, accessible_announcement.*).
class Announcer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using Output = std::function<void(const QString& text)>;

    // The process's one announcer (QML gets the same one).
    static Announcer& instance();
    static Announcer* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Says `text` at the end of this turn of the event loop, unless another
    // text is announced before then. Empty texts are ignored.
    Q_INVOKABLE void announce(const QString& text);
    // Says what is pending now (the posted call does it at the end of the turn).
    void flush();
    // What is waiting to be said; empty when nothing is.
    const QString& pending() const { return pending_; }

    // Replaces where announcements go (tests); an empty output restores the
    // platform's.
    void setOutput(Output output);

signals:
    // Each utterance as it goes out.
    void announced(const QString& text);

private:
    Announcer() = default;
    void deliver(const QString& text) const;

    QString pending_;
    bool flushPosted_ = false;
    Output output_;
};

}  // namespace numbrix

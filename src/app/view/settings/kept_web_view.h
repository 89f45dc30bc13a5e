// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

namespace numbrix {

// Makes the legal pages' web views and keeps the last one when its page
// closes, so that the next opening neither starts the web engine nor a page
// process again, and finds its page already drawn when the address is the
// same. One view is kept at most (both pages come from the same server); a
// view whose page process ended is never kept, nor one left unused longer
// than idleLimit(): a hidden view and its page process go on holding what the
// engine drew and cached for it, which only pays while a reopening is likely.
// Before the first page opens,
// warmUp() starts the engine and makes a view to keep, when the pointer or a
// press reaches an entry that opens one: the engine takes a tenth of a
// second or more to start, which then falls before the page is there.
// QML: KeptWebView.warmUp(item).
class KeptWebView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // How far the kept view got with the address it was asked for.
    enum class Progress {
        Nothing,  // no address yet (made by warmUp)
        Loading,  // on its way
        Shown,    // loaded, and nothing else was opened in it since
        Stale,    // failed, or another page was opened in it since
    };
    struct Kept {
        QQuickItem* view = nullptr;
        QUrl address;
        Progress progress = Progress::Nothing;
    };

    explicit KeptWebView(QQmlEngine& engine, QObject* parent = nullptr);
    ~KeptWebView() override;
    static KeptWebView* create(QQmlEngine* engine, QJSEngine* scriptEngine);
    // The engine's instance; null before the module's types are registered.
    static KeptWebView* of(QQmlEngine& engine);

    // Starts the engine and makes a view to keep, each in a call of its own
    // from the event loop, unless a view is kept or lent already, or the host
    // cannot show web pages. `near` is an item of the window the view is for.
    Q_INVOKABLE void warmUp(QQuickItem* near);

    // A new LegalWebView in the window of `near`, the engine started first
    // (WebViewSupport::prepare); null, with the reason in `error`, when none
    // can be made. The caller owns it.
    QQuickItem* makeView(QQuickItem* near, QString* error);
    // The kept view, now the caller's (view null when there is none).
    Kept take();
    // Keeps `kept.view` for the next page, hidden, in `window`; a view kept
    // before is deleted. Deletes it instead when the window is gone (null)
    // or the program is ending. The window is the caller's to know: a page
    // giving its view back is already out of its window.
    void keep(const Kept& kept, QQuickWindow* window);
    // A page holds a view (from take or makeView) from lent() until
    // returned(); no warm-up makes another meanwhile.
    void lent() { ++lent_; }
    void returned() { lent_ = lent_ > 0 ? lent_ - 1 : 0; }

    // How long a view stays kept unused before it is deleted (and with it
    // its page process); from then on the next page makes a new one.
    std::chrono::milliseconds idleLimit() const { return idleLimit_; }
    void setIdleLimit(std::chrono::milliseconds limit) { idleLimit_ = limit; }

private:
    void dropKept();
    void makeViewToKeep();

    QQmlEngine& engine_;
    QPointer<QQuickItem> view_;
    QUrl address_;
    Progress progress_ = Progress::Nothing;
    QPointer<QQuickItem> warmUpNear_;
    enum class WarmUpStep { Idle, WaitingForFrame, MakingView };
    WarmUpStep warmUpStep_ = WarmUpStep::Idle;
    QMetaObject::Connection warmUpFrame_;
    int lent_ = 0;
    bool ending_ = false;
    std::chrono::milliseconds idleLimit_;
    QTimer idleTimer_;
};

}  // namespace numbrix

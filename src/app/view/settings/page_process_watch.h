// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class QQuickItem;

namespace numbrix {

// Tells when the web engine's page process behind a QtWebView view ends or
// could not start (a helper that fails to run, a crash, the system ending
// it): the view then shows nothing, and QtWebView says nothing of it. The
// engine's own view inside QtWebView's reports it; it is found by its signal,
// as the program does not link the engine. Made as a child of the view; on
// a backend without such a view it never reports.
class PageProcessWatch final : public QObject {
    Q_OBJECT

public:
    explicit PageProcessWatch(QQuickItem* view);

    // Whether the view holds an engine view that reports its page process.
    bool isWatching() const { return watching_; }

signals:
    void ended();

private slots:
    void relay();

private:
    bool watching_ = false;
};

}  // namespace numbrix

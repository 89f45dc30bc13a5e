// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>

#include "app/core/host_services.h"
#include "support/fake_web_view.h"

namespace numbrix::test {

// The URL launcher of the QML tests: fakeLauncher.opened lists what it was
// asked to open; fakeLauncher.opens = false makes every launch fail.
class FakeLauncher final : public QObject, public UrlLauncher {
    Q_OBJECT
    Q_PROPERTY(QStringList opened MEMBER opened_ NOTIFY changed)
    Q_PROPERTY(bool opens MEMBER opens_ NOTIFY changed)

public:
    bool launchUrl(const QUrl& url) override {
        opened_.append(url.toString(QUrl::FullyEncoded));
        emit changed();
        return opens_;
    }
    Q_INVOKABLE void reset() {
        opened_.clear();
        opens_ = true;
        emit changed();
    }

signals:
    void changed();

private:
    QStringList opened_;
    bool opens_ = true;
};

// The legal pages' web views in the QML tests, one per page opened:
// fakeWebView.answerInitialize(index, error) and so on, index in order of
// opening.
class FakeWebViewBridge final : public QObject {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY changed)

public:
    WebViewControllerFactory factory() {
        return [this](QQuickItem*) {
            auto controller = service_.makeController();
            emit changed();
            return controller;
        };
    }
    int count() const { return static_cast<int>(service_.views.size()); }

    Q_INVOKABLE void answerInitialize(int index, const QString& error) {
        view(index).answerInitialize(error);
    }
    Q_INVOKABLE void answerLoad(int index, const QString& error) { view(index).answerLoad(error); }
    Q_INVOKABLE void reportStarted(int index) { view(index).report(WebLoadingState::Loading); }
    Q_INVOKABLE void reportCompleted(int index) {
        view(index).report(WebLoadingState::NavigationCompleted);
    }
    Q_INVOKABLE void endPageProcess(int index) { view(index).endPageProcess(); }
    Q_INVOKABLE QString requestedUrl(int index) { return view(index).requestedUrl.toString(); }
    Q_INVOKABLE bool released(int index) { return view(index).released; }

signals:
    void changed();

private:
    FakeWebView& view(int index) { return *service_.views.at(static_cast<size_t>(index)); }

    FakeWebViewService service_;
};

}  // namespace numbrix::test

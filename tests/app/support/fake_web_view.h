// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

#include "app/view/settings/web_view_controller.h"

namespace numbrix::test {

// Plays the host's web view plugin for the legal pages. Every controller it
// makes is recorded as a FakeWebView that keeps the page's requests until
// the test answers them, also after the controller is gone: an answer that
// was already on its way.
struct FakeWebView {
    bool released = false;
    bool initialized = false;
    WebViewController::Answer initializeDone;
    QUrl requestedUrl;
    WebViewController::Answer loadAccepted;
    WebViewController::LoadingListener listener;
    WebViewController::Answer failed;
    // A state the view reports the moment it is subscribed to (a kept view
    // that shows the page already).
    std::optional<WebLoadingState> reportOnSubscribe;

    void answerInitialize(const QString& error = {}) {
        initialized = error.isEmpty();
        if (initializeDone) {
            initializeDone(error);
        }
    }
    void answerLoad(const QString& error = {}) {
        if (loadAccepted) {
            loadAccepted(error);
        }
    }
    void report(WebLoadingState state) {
        if (listener) {
            listener(state);
        }
    }
    void endPageProcess(const QString& error = QStringLiteral("page process ended")) {
        if (failed) {
            failed(error);
        }
    }
};

class FakeWebViewService {
public:
    std::unique_ptr<WebViewController> makeController() {
        views.push_back(std::make_shared<FakeWebView>());
        return std::make_unique<Controller>(views.back());
    }
    WebViewControllerFactory factory() {
        return [this](QQuickItem*) { return makeController(); };
    }

    std::vector<std::shared_ptr<FakeWebView>> views;

private:
    class Controller final : public WebViewController {
    public:
        explicit Controller(std::shared_ptr<FakeWebView> view) : view_(std::move(view)) {}
        ~Controller() override { view_->released = true; }
        void initialize(Answer done) override { view_->initializeDone = std::move(done); }
        bool isInitialized() const override { return view_->initialized; }
        void loadUrl(const QUrl& url, Answer accepted) override {
            view_->requestedUrl = url;
            view_->loadAccepted = std::move(accepted);
        }
        void subscribe(LoadingListener listener) override {
            view_->listener = std::move(listener);
            if (view_->reportOnSubscribe) {
                view_->listener(*view_->reportOnSubscribe);
            }
        }
        void watchFailure(Answer failed) override { view_->failed = std::move(failed); }

    private:
        std::shared_ptr<FakeWebView> view_;
    };
};

}  // namespace numbrix::test

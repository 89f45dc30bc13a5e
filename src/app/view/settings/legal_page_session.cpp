// SPDX-License-Identifier: MIT
#include "app/view/settings/legal_page_session.h"

#include <QLoggingCategory>

#include <utility>

#include "app/view/settings/link_addresses.h"

namespace numbrix {

// Takes a legal page from start() through a chain of answers: initialize, loadUrl, subscribe, then
// the loading reports. state_ records how far the chain has come, and the initialized and loading
// properties are derived from it, so setState() announces all three with one signal. Each
// continuation is wrapped by whileOpen(), which drops what arrives after close(). The container is
// read at start(), so it has to be set before that call.
Q_LOGGING_CATEGORY(lcLegalPage, "numbrix.webview", QtInfoMsg)

LegalPageSession::LegalPageSession(QObject* parent) : LegalPageSession({}, parent) {}

LegalPageSession::LegalPageSession(WebViewControllerFactory factory, QObject* parent)
    : QObject(parent), factory_(std::move(factory)) {}

LegalPageSession::~LegalPageSession() = default;

void LegalPageSession::setAddress(const QString& address) {
    if (address_ != address) {
        address_ = address;
        emit addressChanged();
    }
}

void LegalPageSession::setViewContainer(QQuickItem* container) {
    if (viewContainer_ != container) {
        viewContainer_ = container;
        emit viewContainerChanged();
    }
}

bool LegalPageSession::initialized() const {
    switch (state_) {
        case State::Starting:
        case State::FailedBeforeInitialization:
        case State::Stopped:
            return false;
        default:
            return true;
    }
}

// Both failure states answer false, so the overlay does not stay over a page that has given up.
bool LegalPageSession::loading() const {
    switch (state_) {
        case State::Starting:
        case State::Loading:
        case State::NavigatingAgain:
            return true;
        default:
            return false;
    }
}

bool LegalPageSession::offersBrowser() const {
    return state_ == State::FailedBeforeInitialization || state_ == State::Stopped;
}

template <typename Step>
auto LegalPageSession::whileOpen(Step step) {
    // The controller's identity tells this attempt's answers apart from a
    // controller that close() already released.
    return [self = QPointer<LegalPageSession>(this), controller = controller_.get(),
            step = std::move(step)](auto&&... args) {
        // The order matters: self must be known to be alive before its members are read. The
        // captured controller pointer is only compared, never dereferenced, so it may outlive the
        // object it pointed to.
        if (self.isNull() || self->closed_ || self->controller_.get() != controller) {
            return;
        }
        (self->*step)(std::forward<decltype(args)>(args)...);
    };
}

void LegalPageSession::start() {
    // Testing closed_ as well means that a start() arriving after close() creates no controller.
    if (started_ || closed_) {
        return;
    }
    started_ = true;
    controller_ = factory_ ? factory_(viewContainer_) : makeWebViewController(viewContainer_);
    if (!controller_) {
        fail(QStringLiteral("no web view"), State::FailedBeforeInitialization);
        return;
    }
    controller_->initialize(whileOpen(&LegalPageSession::initializeAnswered));
}

void LegalPageSession::close() {
    closed_ = true;
    // A web view that is still starting is released at once (which cancels
    // what it had to answer), so the engine does not start for a page that
    // is gone; one that shows something stays for the page's exit
    // transition and goes with the page.
    if (controller_ && !controller_->isInitialized()) {
        controller_.reset();
    }
}

void LegalPageSession::initializeAnswered(const QString& error) {
    if (!error.isEmpty()) {
        fail(error, State::FailedBeforeInitialization);
        return;
    }
    controller_->watchFailure(whileOpen(&LegalPageSession::viewFailed));
    const std::optional<QUrl> url = embeddedPageUrl(address_);
    if (!url) {
        fail(QStringLiteral("not a page address: ") + address_, State::FailedAfterInitialization);
        return;
    }
    controller_->loadUrl(*url, whileOpen(&LegalPageSession::loadAnswered));
}

void LegalPageSession::loadAnswered(const QString& error) {
    if (!error.isEmpty()) {
        fail(error, State::FailedAfterInitialization);
        return;
    }
    // Loading first: a view that shows the page already says so as soon as
    // it is subscribed to.
    setState(State::Loading);
    controller_->subscribe(whileOpen(&LegalPageSession::loadingStateReported));
}

void LegalPageSession::loadingStateReported(WebLoadingState reported) {
    if (state_ == State::Stopped) {
        return;  // a view whose page process ended shows nothing any more
    }
    if (reported == WebLoadingState::NavigationCompleted) {
        setState(State::Loaded);
    } else if (state_ == State::Loaded) {
        setState(State::NavigatingAgain);
    }
}

void LegalPageSession::viewFailed(const QString& error) {
    fail(error, State::Stopped);
}

void LegalPageSession::fail(const QString& error, State failedState) {
    qCInfo(lcLegalPage).noquote() << QStringLiteral("Windows WebView error: ") + error;
    setState(failedState);
}

void LegalPageSession::setState(State state) {
    if (state_ != state) {
        state_ = state;
        emit stateChanged();
    }
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
// A legal page's states, driven through a fake web view service.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/view/settings/legal_page_session.h"
#include "support/fake_web_view.h"
#include "support/log_capture.h"
#include "support/qt_application.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

using State = LegalPageSession::State;
using test::FakeWebView;

// Plays the web view's side of a legal page by hand and checks how the session follows. A session
// gets a factory and an address, start() makes a fake view, and that view answers when the test
// calls it, so any order of answers can be tried. The table runs one sequence of steps per case
// and compares the state, what is drawn and what is logged. The lifecycle tests then cover
// closing, destroying and reopening a page, with answers that arrive too late.
const QString kAddress = QStringLiteral("https://www.example.com/numbrix/privacy");

// One step of the web view's side.
using Step = std::function<void(FakeWebView&)>;

// An answer without text means success; with text it is a failure, and the text becomes the reason
// in the logged line.
const Step kInitialized = [](FakeWebView& v) { v.answerInitialize(); };
const Step kInitFails = [](FakeWebView& v) { v.answerInitialize(QStringLiteral("no runtime")); };
// Accepts the request to load, which is not yet a loaded page: the state stays Loading until
// NavigationCompleted is reported.
const Step kLoadTaken = [](FakeWebView& v) { v.answerLoad(); };
const Step kLoadRefused = [](FakeWebView& v) { v.answerLoad(QStringLiteral("refused")); };
const Step kStarted = [](FakeWebView& v) { v.report(WebLoadingState::Loading); };
// Once a page has loaded, this report counts as a new navigation just as Loading does.
const Step kNone = [](FakeWebView& v) { v.report(WebLoadingState::None); };
const Step kCompleted = [](FakeWebView& v) { v.report(WebLoadingState::NavigationCompleted); };
const Step kProcessEnds = [](FakeWebView& v) {
    v.endPageProcess(QStringLiteral("page process ended"));
};

struct StateCase {
    // Also the suffix of the generated test name, so it must be unique and hold nothing but
    // letters, digits and underscores.
    const char* name;
    std::vector<Step> steps;
    State state;
    // What the page draws: the web view (else the waiting text, or the
    // offer of the browser), and the overlay over it.
    bool webView;
    bool overlay;
    // In the table this is true exactly when neither the web view nor the overlay is drawn, which
    // leaves the page with something to show in each state.
    bool browserOffered;
    // Must not be null, because the test reads its first character to tell whether a line is
    // expected.
    const char* diagnostic;  // empty: none
};

void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class LegalPageStates : public test::QtApplicationTest,
                        public ::testing::WithParamInterface<StateCase> {};

TEST_P(LegalPageStates, ShowWhatTheWebViewLastAnswered) {
    const StateCase& c = GetParam();
    test::FakeWebViewService service;
    // Declared after the service, so the session is destroyed while the fake views it uses still
    // exist.
    LegalPageSession session(service.factory());
    session.setAddress(kAddress);
    // Capturing begins before start(), so a line logged while starting would count too.
    const test::LogCapture log;
    session.start();
    // Stops here if no view was made, as the steps below index the first one.
    ASSERT_EQ(service.views.size(), 1u);
    for (const Step& step : c.steps) {
        step(*service.views[0]);
    }
    EXPECT_EQ(session.state(), c.state);
    EXPECT_EQ(session.initialized(), c.webView);
    EXPECT_EQ(session.loading(), c.overlay);
    EXPECT_EQ(session.offersBrowser(), c.browserOffered);
    const QStringList lines =
        *c.diagnostic ? QStringList{QString::fromUtf8(c.diagnostic)} : QStringList{};
    // Compares the whole list, so a line logged twice fails, as does any line in a case that
    // expects none.
    EXPECT_EQ(log.messages(), lines);
}

// The same report means different things by position: after kInitialized and kLoadTaken, kStarted
// leaves the state at Loading, but after kCompleted it gives NavigatingAgain and brings the
// overlay back. A refusal before initialization offers the browser, while one after it keeps the
// web view and offers none. Once the page process has ended, a later kCompleted changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, LegalPageStates,
    ::testing::Values(
        StateCase{"starting", {}, State::Starting, false, true, false, ""},
        StateCase{"loading", {kInitialized, kLoadTaken}, State::Loading, true, true, false, ""},
        StateCase{"loading_reported",
                  {kInitialized, kLoadTaken, kStarted},
                  State::Loading,
                  true,
                  true,
                  false,
                  ""},
        StateCase{"loaded",
                  {kInitialized, kLoadTaken, kStarted, kCompleted},
                  State::Loaded,
                  true,
                  false,
                  false,
                  ""},
        StateCase{"navigating_again",
                  {kInitialized, kLoadTaken, kCompleted, kStarted},
                  State::NavigatingAgain,
                  true,
                  true,
                  false,
                  ""},
        StateCase{"any_other_state_navigates_too",
                  {kInitialized, kLoadTaken, kCompleted, kNone},
                  State::NavigatingAgain,
                  true,
                  true,
                  false,
                  ""},
        StateCase{"loaded_again",
                  {kInitialized, kLoadTaken, kCompleted, kStarted, kCompleted},
                  State::Loaded,
                  true,
                  false,
                  false,
                  ""},
        StateCase{"failed_before_initialization",
                  {kInitFails},
                  State::FailedBeforeInitialization,
                  false,
                  false,
                  true,
                  "Windows WebView error: no runtime"},
        StateCase{"failed_after_initialization",
                  {kInitialized, kLoadRefused},
                  State::FailedAfterInitialization,
                  true,
                  false,
                  false,
                  "Windows WebView error: refused"},
        StateCase{"page_process_ends_while_loading",
                  {kInitialized, kLoadTaken, kStarted, kProcessEnds},
                  State::Stopped,
                  false,
                  false,
                  true,
                  "Windows WebView error: page process ended"},
        StateCase{"page_process_ends_after_loading",
                  {kInitialized, kLoadTaken, kCompleted, kProcessEnds},
                  State::Stopped,
                  false,
                  false,
                  true,
                  "Windows WebView error: page process ended"},
        StateCase{"a_late_report_does_not_bring_back_a_dead_view",
                  {kInitialized, kLoadTaken, kProcessEnds, kCompleted},
                  State::Stopped,
                  false,
                  false,
                  true,
                  "Windows WebView error: page process ended"}),
    [](const auto& info) { return std::string(info.param.name); });

class LegalPageLifecycle : public test::QtApplicationTest {
protected:
    // Returns the session already started but with its view still unanswered. The caller owns it,
    // so a test can choose the moment it is destroyed.
    std::unique_ptr<LegalPageSession> open(const QString& address = kAddress) {
        auto session = std::make_unique<LegalPageSession>(service.factory());
        session->setAddress(address);
        session->start();
        return session;
    }

    // Outlives the sessions, which are locals of the test bodies, so a view can still be inspected
    // and made to answer after its session is gone.
    test::FakeWebViewService service;
};

TEST_F(LegalPageLifecycle, LoadsTheAddressItWasGivenOnce) {
    const auto session = open();
    // A second start() must not make a second view.
    session->start();
    ASSERT_EQ(service.views.size(), 1u);
    service.views[0]->answerInitialize();
    EXPECT_EQ(service.views[0]->requestedUrl, QUrl(kAddress));
}

TEST_F(LegalPageLifecycle, AddressThatIsNoPageIsRefusedWithoutLoading) {
    const test::LogCapture log;
    const auto session = open(QStringLiteral("javascript:alert(1)"));
    // The view itself initializes without error, so the refused address ends in the state for
    // failures after initialization, where no browser is offered.
    service.views[0]->answerInitialize();
    EXPECT_TRUE(service.views[0]->requestedUrl.isEmpty());
    EXPECT_EQ(session->state(), State::FailedAfterInitialization);
    EXPECT_EQ(log.messages(),
              QStringList{"Windows WebView error: not a page address: javascript:alert(1)"});
}

TEST_F(LegalPageLifecycle, ClosedWhileStartingReleasesTheViewAndIgnoresLateAnswers) {
    const auto session = open();
    int redraws = 0;
    // Connected after open(), so changes made while starting are not counted.
    QObject::connect(session.get(), &LegalPageSession::stateChanged, [&] { ++redraws; });
    session->close();
    EXPECT_TRUE(service.views[0]->released);

    const test::LogCapture log;
    // Tries a late failure and then a late success: the first must not be logged, the second must
    // not request the address.
    service.views[0]->answerInitialize(QStringLiteral("too late"));
    service.views[0]->answerInitialize();
    EXPECT_TRUE(service.views[0]->requestedUrl.isEmpty());
    // Closing has no state of its own; the session keeps the one it had.
    EXPECT_EQ(session->state(), State::Starting);
    EXPECT_EQ(redraws, 0);
    EXPECT_TRUE(log.messages().isEmpty());
    session->start();
    EXPECT_EQ(service.views.size(), 1u) << "a closed page does not start again";
}

TEST_F(LegalPageLifecycle, DestroyedPageIgnoresEveryLateAnswer) {
    auto session = open();
    service.views[0]->answerInitialize();
    // Destroyed without close(), so the destructor alone has to release the view and drop the
    // callbacks. A callback left behind would run on a dead object in the calls below.
    session.reset();
    EXPECT_TRUE(service.views[0]->released);
    service.views[0]->answerLoad();
    service.views[0]->answerLoad(QStringLiteral("refused"));
    service.views[0]->endPageProcess();
    EXPECT_FALSE(service.views[0]->listener);
}

TEST_F(LegalPageLifecycle, ReopenedPageStartsAfreshAndHearsOnlyItsOwnView) {
    auto first = open();
    first->close();
    first.reset();
    const auto second = open();
    ASSERT_EQ(service.views.size(), 2u) << "a new web view for the new page";

    // The first page's view fails late. The second session must neither take over that failure nor
    // begin loading because of it.
    service.views[0]->answerInitialize(QStringLiteral("first attempt"));
    EXPECT_EQ(second->state(), State::Starting);
    EXPECT_TRUE(service.views[1]->requestedUrl.isEmpty());

    service.views[1]->answerInitialize();
    service.views[1]->answerLoad();
    service.views[1]->report(WebLoadingState::NavigationCompleted);
    EXPECT_EQ(second->state(), State::Loaded);
}

// A kept view that shows the page already reports it the moment it is
// subscribed to; the page then shows it, without an overlay.
TEST_F(LegalPageLifecycle, ViewThatShowsThePageAlreadyIsLoadedAtOnce) {
    auto session = std::make_unique<LegalPageSession>(service.factory());
    session->setAddress(kAddress);
    session->start();
    // The view exists only once start() has run, and this has to be set before the view answers so
    // that it is in place when the session subscribes.
    service.views[0]->reportOnSubscribe = WebLoadingState::NavigationCompleted;
    service.views[0]->answerInitialize();
    service.views[0]->answerLoad();
    // No report() call precedes this: the report sent on subscribing is enough to reach Loaded.
    EXPECT_EQ(session->state(), State::Loaded);
    EXPECT_FALSE(session->loading());
}

TEST_F(LegalPageLifecycle, WebViewThatNeverAnswersLeavesTheOverlayUntilClosed) {
    auto session = open();
    // Lets queued events run first, so that a state change waiting in the queue would show up.
    test::processPendingEvents();
    EXPECT_EQ(session->state(), State::Starting);
    EXPECT_TRUE(session->loading());
    session->close();
    EXPECT_TRUE(service.views[0]->released);
}

}  // namespace
}  // namespace numbrix

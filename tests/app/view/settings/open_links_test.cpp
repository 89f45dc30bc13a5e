// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "app/view/settings/open_links.h"
#include "support/log_capture.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Records what it is asked to open and answers as told.
class FakeLauncher final : public UrlLauncher {
public:
    // The value given here is the answer to each launch, whatever the URL.
    explicit FakeLauncher(bool opens) : opens_(opens) {}
    // Records the URL before answering, so a launch that fails still shows what was handed over.
    bool launchUrl(const QUrl& url) override {
        opened.push_back(url.toString(QUrl::FullyEncoded));
        return opens_;
    }
    // Kept fully encoded, the same form as the text in the table.
    std::vector<QString> opened;

private:
    bool opens_;
};

// Selects the function under test: openWebPage or writeEmail.
enum class Link { WebPage, Email };

struct LaunchCase {
    const char* name;
    Link link;
    const char* address;
    // The rows with an invalid address set this to true, so their failure can come only from the
    // address check.
    bool launcherOpens;
    // What the launcher was handed (empty: not called), what the call
    // answers and the diagnostic output (empty: none).
    const char* handed;
    // True only when the address is valid and the launcher also reports success.
    bool opened;
    const char* diagnostic;
};

// A failing case is then shown by its name.
void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.name;
}

class LinkLaunch : public ::testing::TestWithParam<LaunchCase> {};

// One call per row, checked in three places: the return value, the URLs handed over and the lines
// logged.
TEST_P(LinkLaunch, HandsOnValidAddressesAndReportsEveryFailureOnce) {
    const LaunchCase& c = GetParam();
    FakeLauncher launcher(c.launcherOpens);
    const test::LogCapture log;
    const QString address = QString::fromUtf8(c.address);
    const bool opened =
        c.link == Link::WebPage ? openWebPage(&launcher, address) : writeEmail(&launcher, address);
    EXPECT_EQ(opened, c.opened);
    // A list of at most one entry, so a second launch of the same URL would fail the comparison
    // too.
    const std::vector<QString> handed =
        *c.handed ? std::vector<QString>{QString::fromUtf8(c.handed)} : std::vector<QString>{};
    EXPECT_EQ(launcher.opened, handed);
    const QStringList lines =
        *c.diagnostic ? QStringList{QString::fromUtf8(c.diagnostic)} : QStringList{};
    EXPECT_EQ(log.messages(), lines);
}

// The message tells the two failures apart. When the launcher answers false it ends after the URL;
// when the address is invalid the launcher is not called and the reason follows in parentheses.
// For an e-mail address, "mailto:" is put before the text as it was given, although no URL was
// made from it.
INSTANTIATE_TEST_SUITE_P(
    Table, LinkLaunch,
    ::testing::Values(
        LaunchCase{"web_site_opens", Link::WebPage, "https://www.example.com/numbrix", true,
                   "https://www.example.com/numbrix", true, ""},
        LaunchCase{"no_browser", Link::WebPage, "https://www.example.com/numbrix", false,
                   "https://www.example.com/numbrix", false,
                   "Could not launch https://www.example.com/numbrix"},
        LaunchCase{"override_not_a_url", Link::WebPage, "www example", true, "", false,
                   "Could not launch www example (not a web address)"},
        LaunchCase{"override_of_another_kind", Link::WebPage, "file:///usr/bin/xterm", true, "",
                   false, "Could not launch file:///usr/bin/xterm (not a web address)"},
        LaunchCase{"mail_opens", Link::Email, "support@example.com", true,
                   "mailto:support@example.com", true, ""},
        LaunchCase{"no_mail_handler", Link::Email, "support@example.com", false,
                   "mailto:support@example.com", false,
                   "Could not launch mailto:support@example.com"},
        LaunchCase{"override_not_an_address", Link::Email, "support@example.com?body=x", true, "",
                   false,
                   "Could not launch mailto:support@example.com?body=x (not an e-mail address)"}),
    [](const auto& info) { return std::string(info.param.name); });

// A null launcher is accepted and gives the same message as a launcher that answers false, because
// the address itself is valid.
TEST(LinkLaunch, MissingLauncherIsAFailedLaunch) {
    const test::LogCapture log;
    EXPECT_FALSE(openWebPage(nullptr, QStringLiteral("https://www.example.com/numbrix")));
    EXPECT_EQ(log.messages(), QStringList{"Could not launch https://www.example.com/numbrix"});
}

}  // namespace
}  // namespace numbrix

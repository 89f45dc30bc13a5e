// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "app/view/settings/link_addresses.h"
#include "support/qt_printers.h"

namespace numbrix {
namespace {

// Feeds address texts to webPageUrl, embeddedPageUrl and mailtoUrl and compares the URLs they
// make, or their refusal, with tables. An accepted URL is compared in its fully encoded form, so
// the tables show the exact characters that would be handed on. An absent result becomes
// "<refused>", which lets one text column cover both outcomes; an encoded URL cannot contain angle
// brackets, so the two cannot be confused.
std::string shown(const std::optional<QUrl>& url) {
    return url ? url->toString(QUrl::FullyEncoded).toStdString() : "<refused>";
}

struct PageCase {
    const char* address;
    // The URL each function makes, or "<refused>".
    const char* inBrowser;
    // Differs from inBrowser only for the local file, which may be shown in the app's own window
    // but not handed to the browser.
    const char* inWindow;
};

class PageAddresses : public ::testing::TestWithParam<PageCase> {};

// Both functions get the same text, so each row also shows where their rules part.
TEST_P(PageAddresses, OnlyAbsoluteWebOrLocalFileAddressesPass) {
    const PageCase& c = GetParam();
    const QString address = QString::fromUtf8(c.address);
    EXPECT_EQ(shown(webPageUrl(address)), c.inBrowser);
    EXPECT_EQ(shown(embeddedPageUrl(address)), c.inWindow);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PageAddresses,
    ::testing::Values(PageCase{"https://www.example.com/numbrix", "https://www.example.com/numbrix",
                               "https://www.example.com/numbrix"},
                      PageCase{"HTTP://Example.com/a?b=c#d", "http://example.com/a?b=c#d",
                               "http://example.com/a?b=c#d"},
                      PageCase{"file:///tmp/privacy.html", "<refused>", "file:///tmp/privacy.html"},
                      // Relative, empty, host-less or of another kind: never handed on.
                      PageCase{"www.example.com", "<refused>", "<refused>"},
                      PageCase{"", "<refused>", "<refused>"},
                      PageCase{"not a url", "<refused>", "<refused>"},
                      PageCase{"https://", "<refused>", "<refused>"},
                      PageCase{"https://exa mple.com/", "<refused>", "<refused>"},
                      PageCase{"file:relative.html", "<refused>", "<refused>"},
                      PageCase{"javascript:alert(1)", "<refused>", "<refused>"},
                      PageCase{"ftp://example.com/file", "<refused>", "<refused>"},
                      PageCase{"mailto:support@example.com", "<refused>", "<refused>"}));

struct MailCase {
    const char* address;
    // The address behind "mailto:", with characters that would start a query percent-encoded.
    const char* url;  // or "<refused>"
};

class MailAddresses : public ::testing::TestWithParam<MailCase> {};

// An address passes only with one local part and one well-formed domain, so the URL names a single
// recipient.
TEST_P(MailAddresses, PlainAddressesBecomeOneRecipient) {
    EXPECT_EQ(shown(mailtoUrl(QString::fromUtf8(GetParam().address))), GetParam().url);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MailAddresses,
    ::testing::Values(MailCase{"support@example.com", "mailto:support@example.com"},
                      MailCase{"first.last+tag@mail.example.org",
                               "mailto:first.last+tag@mail.example.org"},
                      // A query character in the local part is encoded, so it cannot add
                      // recipients, a subject or a body.
                      MailCase{"a?cc=x@example.com", "mailto:a%3Fcc=x@example.com"},
                      MailCase{"support@example.com?body=hi", "<refused>"},
                      MailCase{"support@example.com,other@example.com", "<refused>"},
                      MailCase{"a@b@example.com", "<refused>"},
                      MailCase{"@example.com", "<refused>"}, MailCase{"support@", "<refused>"},
                      MailCase{"support@-example.com", "<refused>"},
                      MailCase{"support@example..com", "<refused>"},
                      MailCase{"sup port@example.com", "<refused>"},
                      MailCase{"support", "<refused>"}, MailCase{"", "<refused>"}));

}  // namespace
}  // namespace numbrix

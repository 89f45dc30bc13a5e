// SPDX-License-Identifier: MIT
#include "app/view/settings/link_addresses.h"

namespace numbrix {
namespace {

// Turns configured texts into URLs, or into nullopt when a text does not fit its kind. Page
// addresses go through strictUrl(), which parses without Qt's tolerant corrections and refuses
// relative addresses; embeddedPageUrl() tries the web rules first and then a local file. E-mail
// addresses are never parsed as URLs: isEmailAddress() checks them character by character, and
// mailtoUrl() then assembles the URL from its parts.
bool isAsciiAlnum(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// The characters a local part may hold besides letters and digits.
bool isLocalPartSymbol(QChar c) {
    return QStringView(u".!#$%&'*+/=?^_`{|}~-").contains(c);
}

// Letters, digits and inner hyphens, 1 to 63 characters.
bool isDomainLabel(QStringView label) {
    if (label.isEmpty() || label.size() > 63 || label.front() == u'-' || label.back() == u'-') {
        return false;
    }
    for (const QChar c : label) {
        if (!isAsciiAlnum(c) && c != u'-') {
            return false;
        }
    }
    return true;
}

bool isEmailAddress(QStringView address) {
    const qsizetype at = address.indexOf(u'@');
    // An index of -1 means no "@" and 0 an empty local part. "a@b@c" fails the second test, with
    // its first "@" at 1 and its last at 3.
    if (at <= 0 || at != address.lastIndexOf(u'@')) {
        return false;
    }
    for (const QChar c : address.left(at)) {
        if (!isAsciiAlnum(c) && !isLocalPartSymbol(c)) {
            return false;
        }
    }
    const QStringView domain = address.mid(at + 1);
    if (domain.isEmpty()) {
        return false;
    }
    // split() keeps empty parts, so "a@b..c" and "a@b." each yield an empty label, which
    // isDomainLabel() refuses. A single label passes, as in "a@localhost".
    for (const QStringView label : domain.split(u'.')) {
        if (!isDomainLabel(label)) {
            return false;
        }
    }
    return true;
}

std::optional<QUrl> strictUrl(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.isRelative()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace

std::optional<QUrl> webPageUrl(const QString& address) {
    std::optional<QUrl> url = strictUrl(address);
    if (!url || (url->scheme() != u"https" && url->scheme() != u"http") || url->host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

std::optional<QUrl> embeddedPageUrl(const QString& address) {
    if (std::optional<QUrl> web = webPageUrl(address)) {
        return web;
    }
    std::optional<QUrl> url = strictUrl(address);
    // "file:page.html" counts as a local file but has the relative path "page.html"; the test for
    // a leading slash refuses it.
    if (!url || !url->isLocalFile() || !url->path().startsWith(u'/')) {
        return std::nullopt;
    }
    return url;
}

std::optional<QUrl> mailtoUrl(const QString& emailAddress) {
    if (!isEmailAddress(emailAddress)) {
        return std::nullopt;
    }
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // Decoded mode percent-encodes "?", "#" and "%", so the address stays
    // one recipient.
    url.setPath(emailAddress, QUrl::DecodedMode);
    return url;
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace numbrix {

// The URLs the pages build from the configured addresses. Each answers
// nothing when the address cannot be what it is meant to be, so a mistyped
// override never reaches the desktop's handlers or the web view as something
// else.

// A page in the browser: an absolute http or https address with a host.
std::optional<QUrl> webPageUrl(const QString& address);

// A page inside the window: as webPageUrl, or a local file given as an
// absolute file: URL (a deployment's offline copy, a test page).
std::optional<QUrl> embeddedPageUrl(const QString& address);

// A new message with the mail handler: a "mailto:" URL for a plain e-mail
// address (local part and domain as in the HTML form rules: no spaces, no
// second "@", no query of its own that could add recipients or a body).
std::optional<QUrl> mailtoUrl(const QString& emailAddress);

}  // namespace numbrix

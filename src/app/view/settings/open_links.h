// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include "app/core/host_services.h"

namespace numbrix {

// The two kinds of link the information pages open with the desktop's
// handlers. An address that is not usable for its kind never reaches the
// launcher; it and a failed launch each write one "Could not launch " line
// to the diagnostic output and show the user nothing. Both answer whether
// the handler was started.

// The maker's web site in the default browser.
bool openWebPage(UrlLauncher* launcher, const QString& address);

// A legal page in the default browser, where the window cannot show it: any
// address the page would have shown (a web address, or a local file: page).
bool openPageInBrowser(UrlLauncher* launcher, const QString& address);

// A new message to `emailAddress` with the default mail handler.
bool writeEmail(UrlLauncher* launcher, const QString& emailAddress);

}  // namespace numbrix

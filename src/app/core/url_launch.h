// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

#include "app/core/host_services.h"

namespace numbrix {

// Hands `url` to the launcher (a missing launcher counts as a failure). A
// failure is written to the diagnostic output as "Could not launch " and the
// address; the user is shown nothing. Returns whether the address was opened.
bool launchUrlOrReport(UrlLauncher* launcher, const QUrl& url);

// Writes the same diagnostic line for an address that was never handed to
// the launcher, with the reason after it.
void reportNotLaunched(const QString& address, const QString& reason);

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "host/host_url_launcher.h"

#include <QDesktopServices>

namespace numbrix::host {

// Passes only valid, absolute addresses to the desktop; for others it returns false.
bool HostUrlLauncher::launchUrl(const QUrl& url) {
    return url.isValid() && !url.isRelative() && QDesktopServices::openUrl(url);
}

}  // namespace numbrix::host

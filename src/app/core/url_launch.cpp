// SPDX-License-Identifier: MIT
#include "app/core/url_launch.h"

#include <QLoggingCategory>

namespace numbrix {

// Hands addresses to a launcher and logs those that did not open, at info level, which this
// category enables by default.
Q_LOGGING_CATEGORY(lcLinks, "numbrix.links", QtInfoMsg)

bool launchUrlOrReport(UrlLauncher* launcher, const QUrl& url) {
    const bool launched = launcher != nullptr && launcher->launchUrl(url);
    if (!launched) {
        // Without noquote the debug stream would wrap the text in quotes and escape characters.
        qCInfo(lcLinks).noquote() << QStringLiteral("Could not launch ") + url.toString();
    }
    return launched;
}

void reportNotLaunched(const QString& address, const QString& reason) {
    qCInfo(lcLinks).noquote() << QStringLiteral("Could not launch ") + address +
                                     QStringLiteral(" (") + reason + QLatin1Char(')');
}

}  // namespace numbrix

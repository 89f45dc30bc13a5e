// SPDX-License-Identifier: MIT
#include "app/view/settings/open_links.h"

#include "app/core/url_launch.h"
#include "app/view/settings/link_addresses.h"

namespace numbrix {

// Each function turns its address into a checked URL first; an address that yields none is
// reported and answered with false, so only a built URL reaches launchUrlOrReport, whose answer is
// returned.
bool openWebPage(UrlLauncher* launcher, const QString& address) {
    const std::optional<QUrl> url = webPageUrl(address);
    if (!url) {
        reportNotLaunched(address, QStringLiteral("not a web address"));
        return false;
    }
    return launchUrlOrReport(launcher, *url);
}

bool openPageInBrowser(UrlLauncher* launcher, const QString& address) {
    const std::optional<QUrl> url = embeddedPageUrl(address);
    if (!url) {
        reportNotLaunched(address, QStringLiteral("not a page address"));
        return false;
    }
    return launchUrlOrReport(launcher, *url);
}

bool writeEmail(UrlLauncher* launcher, const QString& emailAddress) {
    const std::optional<QUrl> url = mailtoUrl(emailAddress);
    if (!url) {
        // No URL was built, so the prefix is added by hand to the reported text.
        reportNotLaunched(QStringLiteral("mailto:") + emailAddress,
                          QStringLiteral("not an e-mail address"));
        return false;
    }
    return launchUrlOrReport(launcher, *url);
}

}  // namespace numbrix

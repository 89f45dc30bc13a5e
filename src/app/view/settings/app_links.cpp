// SPDX-License-Identifier: MIT
#include "app/view/settings/app_links.h"

#include "app/core/host_services.h"
#include "app/view/settings/app_addresses.h"
#include "app/view/settings/open_links.h"

namespace numbrix {

// Hands out the configured addresses and opens them: the getters read appAddresses(), and the
// openers pass an address with the host's launcher to the open_links functions, returning their
// answer.
QString AppLinks::website() {
    return appAddresses().website;
}

QString AppLinks::privacyPolicy() {
    return appAddresses().privacyPolicy;
}

QString AppLinks::terms() {
    return appAddresses().terms;
}

QString AppLinks::supportEmail() {
    return appAddresses().supportEmail;
}

bool AppLinks::openWebsite() const {
    return openWebPage(hostServices().urlLauncher, website());
}

// The address comes from the caller here, and a local file: page is accepted too.
bool AppLinks::openInBrowser(const QString& address) const {
    return openPageInBrowser(hostServices().urlLauncher, address);
}

bool AppLinks::writeToSupport() const {
    return writeEmail(hostServices().urlLauncher, supportEmail());
}

}  // namespace numbrix

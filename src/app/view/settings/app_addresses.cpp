// SPDX-License-Identifier: MIT
#include "app/view/settings/app_addresses.h"

#include <QtGlobal>

namespace numbrix {

// Builds the addresses in two layers: fixed defaults, then overrides asked for by variable name.
// addressesFrom() takes the lookup as a parameter, so it can run without the process environment,
// while appAddresses() passes in the real one and keeps the result.
AppAddresses defaultAddresses() {
    // Addresses under example.com, a domain reserved for documentation; the
    // Debian package names the same web site as the project's homepage.
    return AppAddresses{
        .website = QStringLiteral("https://www.example.com/numbrix"),
        .privacyPolicy = QStringLiteral("https://www.example.com/numbrix/privacy"),
        .terms = QStringLiteral("https://www.example.com/numbrix/terms"),
        .supportEmail = QStringLiteral("support@example.com"),
    };
}

AppAddresses addressesFrom(const EnvironmentLookup& lookup) {
    AppAddresses addresses = defaultAddresses();
    const auto override = [&lookup](QString& address, const char* variable) {
        // A variable holding only blanks trims to an empty text and leaves the default, so an
        // override can replace an address but not remove it.
        const QString value = lookup(variable).trimmed();
        if (!value.isEmpty()) {
            address = value;
        }
    };
    override(addresses.website, kWebsiteVariable);
    override(addresses.privacyPolicy, kPrivacyPolicyVariable);
    override(addresses.terms, kTermsVariable);
    override(addresses.supportEmail, kSupportEmailVariable);
    return addresses;
}

const AppAddresses& appAddresses() {
    // Initialised on the first call, so a variable changed after that has no effect.
    static const AppAddresses addresses =
        addressesFrom([](const char* name) { return qEnvironmentVariable(name); });
    return addresses;
}

}  // namespace numbrix

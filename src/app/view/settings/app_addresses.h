// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <functional>

namespace numbrix {

// The addresses the information and legal pages lead to: the maker's web
// site, the privacy policy and terms pages (shown inside the window) and the
// support e-mail address. They are fixed for a release; an environment
// variable may replace each one (a deployment that hosts its own pages, a
// test that points the legal pages at a local file).
struct AppAddresses {
    QString website;
    QString privacyPolicy;
    QString terms;
    QString supportEmail;

    friend bool operator==(const AppAddresses&, const AppAddresses&) = default;
};

// The environment variables, one per address.
inline constexpr const char* kWebsiteVariable = "NUMBRIX_WEBSITE_URL";
inline constexpr const char* kPrivacyPolicyVariable = "NUMBRIX_PRIVACY_URL";
inline constexpr const char* kTermsVariable = "NUMBRIX_TERMS_URL";
inline constexpr const char* kSupportEmailVariable = "NUMBRIX_SUPPORT_EMAIL";

// The release's own addresses.
AppAddresses defaultAddresses();

// The value of an environment variable; empty when it is not set.
using EnvironmentLookup = std::function<QString(const char* name)>;

// The release's addresses, each replaced by its variable when that is set
// and not blank (surrounding white space is dropped). The value is taken as
// it is: whether it is a usable address is decided where it is used, so a
// mistyped override shows up as that page failing, with a diagnostic line.
AppAddresses addressesFrom(const EnvironmentLookup& lookup);

// addressesFrom() over the process environment, read once.
const AppAddresses& appAddresses();

}  // namespace numbrix

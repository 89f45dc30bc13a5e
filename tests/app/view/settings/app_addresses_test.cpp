// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QHash>

#include "app/view/settings/app_addresses.h"
#include "support/qt_printers.h"

namespace numbrix {

// Checks how addressesFrom combines the built-in addresses with values found through an
// environment lookup. Each test passes a lookup backed by a map, so the process environment plays
// no part. Results are compared as whole structs, which also catches a change to an address that
// should have stayed as it was. This printer makes such a mismatch readable, and it stands outside
// the unnamed namespace so that GoogleTest can find it by argument-dependent lookup.
void PrintTo(const AppAddresses& a, std::ostream* os) {
    *os << '{' << a.website.toStdString() << ", " << a.privacyPolicy.toStdString() << ", "
        << a.terms.toStdString() << ", " << a.supportEmail.toStdString() << '}';
}

namespace {

// The returned closure owns the map, so it stays valid after this call. A name that is not in the
// map gives a null QString, which plays the part of an unset variable.
EnvironmentLookup environment(QHash<QString, QString> variables) {
    return [variables = std::move(variables)](const char* name) {
        return variables.value(QString::fromLatin1(name));
    };
}

TEST(AppAddresses, ReleaseAddressesAreUnderTheDocumentationDomain) {
    const AppAddresses addresses = addressesFrom(environment({}));
    EXPECT_EQ(addresses.website, "https://www.example.com/numbrix");
    EXPECT_EQ(addresses.privacyPolicy, "https://www.example.com/numbrix/privacy");
    EXPECT_EQ(addresses.terms, "https://www.example.com/numbrix/terms");
    EXPECT_EQ(addresses.supportEmail, "support@example.com");
    // Ties defaultAddresses() to the literals above, since the override tests below use it as
    // their starting point.
    EXPECT_EQ(addresses, defaultAddresses());
}

// The pointer to member lets one test body change whichever field a variable controls.
struct OverrideCase {
    const char* variable;
    QString AppAddresses::*field;
};

class AddressOverride : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(AddressOverride, ReplacesOnlyItsOwnAddressTrimmed) {
    const OverrideCase& c = GetParam();
    AppAddresses expected = defaultAddresses();
    expected.*c.field = QStringLiteral("file:///srv/pages/page.html");
    // The value has two leading spaces and a trailing newline; the expected field has neither.
    EXPECT_EQ(addressesFrom(environment({{QString::fromLatin1(c.variable),
                                          QStringLiteral("  file:///srv/pages/page.html\n")}})),
              expected);
}

// A value of only white space counts as unset, so it does not blank out the address.
TEST_P(AddressOverride, BlankValueKeepsTheReleaseAddress) {
    const OverrideCase& c = GetParam();
    EXPECT_EQ(
        addressesFrom(environment({{QString::fromLatin1(c.variable), QStringLiteral(" \t")}})),
        defaultAddresses());
}

// The variable name doubles as the test name, which works because it holds only letters and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Variables, AddressOverride,
    ::testing::Values(OverrideCase{"NUMBRIX_WEBSITE_URL", &AppAddresses::website},
                      OverrideCase{"NUMBRIX_PRIVACY_URL", &AppAddresses::privacyPolicy},
                      OverrideCase{"NUMBRIX_TERMS_URL", &AppAddresses::terms},
                      OverrideCase{"NUMBRIX_SUPPORT_EMAIL", &AppAddresses::supportEmail}),
    [](const auto& info) { return std::string(info.param.variable); });

}  // namespace
}  // namespace numbrix

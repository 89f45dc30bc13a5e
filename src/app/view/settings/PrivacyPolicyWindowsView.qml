// SPDX-License-Identifier: MIT
import Numbrix

// The privacy policy, from the maker's web server.
LegalWebPage {
    objectName: "privacyPolicyWindowsView"
    name: "Privacy Policy"
    address: AppLinks.privacyPolicy
}

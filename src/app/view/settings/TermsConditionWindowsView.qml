// SPDX-License-Identifier: MIT
import Numbrix

// The terms and conditions, from the maker's web server.
LegalWebPage {
    objectName: "termsConditionWindowsView"
    name: "Terms and Conditions"
    address: AppLinks.terms
}

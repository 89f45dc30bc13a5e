// SPDX-License-Identifier: MIT
import QtQuick
import Numbrix

// The back arrow of a page's title bar: closes the page.
RoundIconButton {
    iconSource: "qrc:/assets/icons/material/filled/arrow_back.svg"
    iconColor: Theme.textColor
    Accessible.name: "Back"
    onClicked: AppNavigation.pop()
}

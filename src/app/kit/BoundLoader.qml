// SPDX-License-Identifier: MIT
import QtQuick

// Shows one instance of `component` while `active`, filling this item and
// lending it its implicit size: a Loader for the components a screen hands
// to a shared piece (a keypad, a sheet's body) and for content built only
// while shown. Qt 6.4's Loader refuses components declared in a file with
// `pragma ComponentBehavior: Bound`; a Repeater creates them.
Item {
    id: host

    property Component component: null
    property bool active: true
    // The instance, or null while there is none.
    property Item item: null

    implicitWidth: item ? item.implicitWidth : 0
    implicitHeight: item ? item.implicitHeight : 0

    Repeater {
        model: host.active && host.component ? 1 : 0
        delegate: host.component
        onItemAdded: (index, instance) => {
            instance.anchors.fill = host
            host.item = instance
        }
        onItemRemoved: (index, instance) => {
            if (host.item === instance)
                host.item = null
        }
    }
}

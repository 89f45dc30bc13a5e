// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The tools of the menu, in menu order, and their screens. The first menu
// built hands over the eleven controllers (registering them is what reads
// the converters' remembered units), which live for the rest of the run; the
// screens' components are then loaded in the background. A tap builds the
// tool's page afresh over its controller, so a tool reopened shows what it
// had.
Item {
    id: pool

    readonly property string iconRoot: "qrc:/assets/icons/material/"
    // page: the screen's file; name: the page's name for the page tracker;
    // linear converters share one screen and differ by title, controller
    // and picker height.
    readonly property var tools: [
        { title: "Area", icon: "filled/square_foot", controller: "AreaController",
          page: "converter/LinearConverterScreen.qml", name: "AreaConverterScreen", pickerShare: 0.7 },
        { title: "BMI", icon: "outlined/monitor_weight", controller: "BMIController",
          page: "bmi/BMIConverterScreen.qml", name: "BMIConverterScreen" },
        { title: "Data", icon: "round/storage", controller: "DataController",
          page: "converter/LinearConverterScreen.qml", name: "DataConverterScreen", pickerShare: 0.5 },
        { title: "Discount", icon: "outlined/discount", controller: "DiscountController",
          page: "discount/DiscountConverterScreen.qml", name: "DiscountConverterScreen" },
        { title: "Length", icon: "filled/straighten", controller: "LengthController",
          page: "converter/LinearConverterScreen.qml", name: "LengthConverterScreen", pickerShare: 0.7 },
        { title: "Mass", icon: "outlined/scale", controller: "MassController",
          page: "converter/LinearConverterScreen.qml", name: "MassConverterScreen", pickerShare: 0.7 },
        { title: "Number System", icon: "outlined/confirmation_number", controller: "NumberController",
          page: "number/NumberConverterScreen.qml", name: "NumberConverterScreen" },
        { title: "Speed", icon: "filled/speed", controller: "SpeedController",
          page: "converter/LinearConverterScreen.qml", name: "SpeedConverterScreen", pickerShare: 0.6 },
        { title: "Temperature", icon: "filled/thermostat", controller: "TempController",
          page: "temperature/TempConverterScreen.qml", name: "TempConverterScreen" },
        { title: "Time", icon: "filled/access_time", controller: "TimeController",
          page: "converter/LinearConverterScreen.qml", name: "TimeConverterScreen", pickerShare: 0.7 },
        { title: "Volume", icon: "outlined/approval", controller: "VolumeController",
          page: "converter/LinearConverterScreen.qml", name: "VolumeConverterScreen", pickerShare: 0.7 }
    ]

    // The menu's tiles: {title, icon}.
    readonly property var entries: tools.map(tool => ({ title: tool.title, icon: iconRoot + tool.icon + ".svg" }))

    // The controllers handed over by the first menu, in tool order.
    property var controllers: []
    // The screens' compiled components, loaded once the menu is on screen.
    property var components: []
    readonly property bool prepared: controllers.length > 0

    // Keeps the tools' controllers; a second call changes nothing.
    function prepare(toolControllers) {
        if (!prepared)
            controllers = toolControllers
    }

    // Loads the screens' components in the background, one per turn of the
    // event loop (call once the menu is on screen); a tap that comes first
    // loads its own at once.
    function loadComponents() {
        if (!loader.running && loader.next === 0)
            loader.start()
    }

    function component(index) {
        let loaded = components[index]
        if (!loaded) {
            loaded = Qt.createComponent(tools[index].page)
            const list = components.slice()
            list[index] = loaded
            components = list
        }
        if (loaded.status !== Component.Ready) {
            console.warn("cannot build", tools[index].page, loaded.errorString())
            return null
        }
        return loaded
    }

    // The properties a page of tool `index` is built with.
    function pageProperties(index) {
        const tool = tools[index]
        const properties = { controller: controllers[index], title: tool.title }
        if (tool.pickerShare !== undefined)
            properties.pickerShare = tool.pickerShare
        return properties
    }

    Timer {
        id: loader
        property int next: 0
        interval: 0
        repeat: true
        onTriggered: {
            if (next >= pool.tools.length) {
                stop()
                return
            }
            pool.component(next++)
        }
    }
}

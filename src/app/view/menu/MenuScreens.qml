// SPDX-License-Identifier: MIT
pragma Singleton
import QtQuick

// The tools of the menu, in menu order, and their screens. The first menu
// built hands over the eleven controllers (registering them is what reads
// the converters' remembered units); the screens are then built in the
// background, kept for the rest of the run and lent to the page stack each
// time their tile is tapped, so a tool reopened shows what it had.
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

    property var incubators: []
    readonly property bool prepared: incubators.length > 0

    // Starts building the screens with their controllers (in menu order);
    // a second call changes nothing.
    function prepare(controllers) {
        if (prepared)
            return
        const started = []
        for (let i = 0; i < tools.length; ++i) {
            const tool = tools[i]
            const component = Qt.createComponent(tool.page)
            if (component.status !== Component.Ready) {
                console.warn("cannot build", tool.page, component.errorString())
                started.push(null)
                continue
            }
            const properties = { visible: false, controller: controllers[i], title: tool.title }
            if (tool.pickerShare !== undefined)
                properties.pickerShare = tool.pickerShare
            started.push(component.incubateObject(pool, properties, Qt.Asynchronous))
        }
        incubators = started
    }

    // The screen of tool `index`, finished now if it is still being built.
    function screen(index) {
        const incubator = incubators[index]
        if (!incubator)
            return null
        if (incubator.status === Component.Loading)
            incubator.forceCompletion()
        return incubator.object
    }

    function screenNamed(title) {
        return screen(tools.findIndex(tool => tool.title === title))
    }
}

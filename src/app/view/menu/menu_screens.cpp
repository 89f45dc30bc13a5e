// SPDX-License-Identifier: MIT
#include "app/view/menu/menu_screens.h"

#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>

#include <array>
#include <utility>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/kit/app_navigation.h"

namespace numbrix {

// Turns a fixed table of tools into menu tiles and the pages they open. prepare() collects one
// controller per tool, loadComponents() builds the page components one at a time from a timer, and
// open() pushes a page with its title, picker share and controller. The position in the table ties
// it all together: one index selects the tile, the component, the page properties and the
// controller. A page can be opened before the background loading reaches it, since component()
// builds it on demand.
Q_LOGGING_CATEGORY(lcMenuScreens, "numbrix.menu.screens", QtInfoMsg)

namespace {

struct Tool {
    const char* title;
    const char* icon;  // below the Material icons' folder, without ".svg"
    // Passed on as plain text, so the compiler does not notice a misspelt name.
    const char* controller;
    const char* page;  // below view/menu/
    const char* name;
    double pickerShare;  // of the window's height; 0: the screen's own
};

// Seven tools share LinearConverterScreen.qml and differ by their controller, title and picker
// share. The array size must grow with a new row: a row too many does not compile, but a size too
// large leaves a last entry with null texts.
constexpr std::array<Tool, 11> kTools{{
    {"Area", "filled/square_foot", "AreaController", "converter/LinearConverterScreen.qml",
     "AreaConverterScreen", 0.7},
    {"BMI", "outlined/monitor_weight", "BMIController", "bmi/BMIConverterScreen.qml",
     "BMIConverterScreen", 0},
    {"Data", "round/storage", "DataController", "converter/LinearConverterScreen.qml",
     "DataConverterScreen", 0.5},
    {"Discount", "outlined/discount", "DiscountController", "discount/DiscountConverterScreen.qml",
     "DiscountConverterScreen", 0},
    {"Length", "filled/straighten", "LengthController", "converter/LinearConverterScreen.qml",
     "LengthConverterScreen", 0.7},
    {"Mass", "outlined/scale", "MassController", "converter/LinearConverterScreen.qml",
     "MassConverterScreen", 0.7},
    {"Number System", "outlined/confirmation_number", "NumberController",
     "number/NumberConverterScreen.qml", "NumberConverterScreen", 0},
    {"Speed", "filled/speed", "SpeedController", "converter/LinearConverterScreen.qml",
     "SpeedConverterScreen", 0.6},
    {"Temperature", "filled/thermostat", "TempController", "temperature/TempConverterScreen.qml",
     "TempConverterScreen", 0},
    {"Time", "filled/access_time", "TimeController", "converter/LinearConverterScreen.qml",
     "TimeConverterScreen", 0.7},
    {"Volume", "outlined/approval", "VolumeController", "converter/LinearConverterScreen.qml",
     "VolumeConverterScreen", 0.7},
}};

constexpr char kIconRoot[] = "qrc:/assets/icons/material/";
constexpr char kPageRoot[] = "qrc:/qt/qml/Numbrix/view/menu/";

// Gives null for an index outside the table, such as -1 or 11, and callers use that as their range
// check.
const Tool* toolAt(int index) {
    return index >= 0 && index < static_cast<int>(kTools.size()) ? &kTools[index] : nullptr;
}

// The table as QML reads it, made once: the tools, the tiles, and each tool's
// page properties but its controller.
struct ToolMaps {
    QVariantList tools;
    QVariantList entries;
    std::vector<QVariantMap> pages;
};

const ToolMaps& toolMaps() {
    // Built on the first call and kept for the life of the program, so the references that tools()
    // and entries() return stay valid.
    static const ToolMaps maps = [] {
        ToolMaps made;
        for (const Tool& tool : kTools) {
            const QString title = QString::fromLatin1(tool.title);
            QVariantMap page{{QStringLiteral("title"), title}};
            QVariantMap entry{{QStringLiteral("title"), title},
                              {QStringLiteral("icon"), QString::fromLatin1(tool.icon)},
                              {QStringLiteral("controller"), QString::fromLatin1(tool.controller)},
                              {QStringLiteral("page"), QString::fromLatin1(tool.page)},
                              {QStringLiteral("name"), QString::fromLatin1(tool.name)}};
            // A share of 0 is left out of both maps, so the BMI page, for one, is never handed a
            // pickerShare property.
            if (tool.pickerShare > 0) {
                entry.insert(QStringLiteral("pickerShare"), tool.pickerShare);
                page.insert(QStringLiteral("pickerShare"), tool.pickerShare);
            }
            made.tools.append(entry);
            made.entries.append(QVariantMap{
                {QStringLiteral("title"), title},
                {QStringLiteral("icon"),
                 QLatin1String(kIconRoot) + QLatin1String(tool.icon) + QLatin1String(".svg")}});
            made.pages.push_back(std::move(page));
        }
        return made;
    }();
    return maps;
}

}  // namespace

MenuScreens::MenuScreens(QQmlEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine), components_(kTools.size()) {
    // A zero interval fires once per pass of the event loop, so input and drawing get their turn
    // between two components.
    background_.setInterval(0);
    connect(&background_, &QTimer::timeout, this, &MenuScreens::loadNext);
}

MenuScreens* MenuScreens::create(QQmlEngine* engine, QJSEngine*) {
    return new MenuScreens(*engine);
}

MenuScreens* MenuScreens::of(QQmlEngine& engine) {
    // The id is -1 while the type is not registered, and the caller then gets null.
    const int typeId = qmlTypeId("Numbrix", 1, 0, "MenuScreens");
    return typeId < 0 ? nullptr : engine.singletonInstance<MenuScreens*>(typeId);
}

const QVariantList& MenuScreens::tools() {
    return toolMaps().tools;
}

const QVariantList& MenuScreens::entries() {
    return toolMaps().entries;
}

void MenuScreens::prepare() {
    if (prepared()) {
        return;
    }
    QVariantList controllers;
    for (const Tool& tool : kTools) {
        // Appended in table order, because pageProperties() finds a tool's controller by its
        // index.
        controllers.append(QVariant::fromValue<QObject*>(obtainController(
            QString::fromLatin1(tool.controller), ControllerRegistry::instance())));
    }
    prepare(controllers);
}

void MenuScreens::prepare(const QVariantList& toolControllers) {
    // An empty list is refused without a signal, and once prepared, the controllers are not
    // replaced.
    if (prepared() || toolControllers.isEmpty()) {
        return;
    }
    controllers_ = toolControllers;
    emit preparedChanged();
}

void MenuScreens::loadComponents() {
    // Loading starts only once: after the first tick nextToLoad_ is above 0, so later calls do
    // nothing, even when the timer has stopped.
    if (!background_.isActive() && nextToLoad_ == 0) {
        background_.start();
    }
}

void MenuScreens::loadNext() {
    if (nextToLoad_ >= static_cast<int>(kTools.size())) {
        background_.stop();
        return;
    }
    // The index moves on whether or not the component could be built, so one broken page does not
    // hold up the rest. After index 10 it is 11, and the next tick stops the timer.
    component(nextToLoad_++);
}

QQmlComponent* MenuScreens::component(int index) {
    const Tool* tool = toolAt(index);
    if (tool == nullptr) {
        qCWarning(lcMenuScreens) << "no tool" << index;
        return nullptr;
    }
    // The pointer turns null if the component is deleted, and the next call then builds it again.
    // A component that failed stays in its slot, so later calls log the error without another
    // attempt.
    QPointer<QQmlComponent>& loaded = components_[static_cast<size_t>(index)];
    if (loaded == nullptr) {
        // Tools that share a screen share its compiled form in the engine's
        // type cache, so each file is compiled once.
        loaded = new QQmlComponent(
            &engine_, QUrl(QLatin1String(kPageRoot) + QLatin1String(tool->page)), this);
        // The component is handed to QML when its page is pushed; this keeps the JavaScript
        // garbage collector from deleting it, and the parent frees it instead.
        QQmlEngine::setObjectOwnership(loaded, QQmlEngine::CppOwnership);
    }
    if (!loaded->isReady()) {
        qCWarning(lcMenuScreens).noquote() << "cannot build" << tool->page << loaded->errorString();
        return nullptr;
    }
    return loaded;
}

QVariantMap MenuScreens::pageProperties(int index) const {
    if (toolAt(index) == nullptr) {
        return {};
    }
    // A copy, so adding the controller does not alter the shared map.
    QVariantMap properties = toolMaps().pages[static_cast<std::size_t>(index)];
    // Gives an invalid variant when the list has no entry at this index, as before prepare().
    properties.insert(QStringLiteral("controller"), controllers_.value(index));
    return properties;
}

QVariant MenuScreens::open(int index) {
    // An index outside the table gives null here and returns below, so toolAt(index) can be
    // dereferenced in the push.
    QQmlComponent* page = component(index);
    AppNavigation* navigation = AppNavigation::of(engine_);
    if (page == nullptr || !prepared() || navigation == nullptr) {
        return {};
    }
    return navigation->push(QVariant::fromValue(page), QString::fromLatin1(toolAt(index)->name),
                            pageProperties(index));
}

}  // namespace numbrix

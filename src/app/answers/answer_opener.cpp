// SPDX-License-Identifier: MIT
#include "app/answers/answer_opener.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <variant>

#include "app/answers/answer.h"
#include "app/answers/answer_typing.h"
#include "app/answers/unit_tools.h"
#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/kit/app_navigation.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/currency/currency_controller.h"
#include "app/view/menu/converter/two_row_converter.h"
#include "app/view/menu/menu_screens.h"
#include "app/view/navbar/nav_bar_controller.h"
#include "app/view/navbar/nav_tabs.h"

namespace numbrix {

Q_LOGGING_CATEGORY(lcOpener, "numbrix.answers.opener", QtInfoMsg)

namespace {

using answers::CalculationRequest;
using answers::ConversionRequest;

// The currency converter's page, as the Currency tab's tile opens it.
constexpr char kCurrencyPageUrl[] = "qrc:/qt/qml/Numbrix/view/currency/CurrencyConverterScreen.qml";
constexpr char kCurrencyPageName[] = "CurrencyConverterScreen";

int tabLabelled(const char* label) {
    for (int index = 0; index < NavTabs::count(); ++index) {
        if (NavTabs::label(index) == QLatin1String(label)) {
            return index;
        }
    }
    return 0;
}

// The menu tool whose controller is `controller`, by its index in the menu.
int menuToolOf(const QString& controller) {
    const QVariantList& tools = MenuScreens::tools();
    for (int index = 0; index < tools.size(); ++index) {
        if (tools[index].toMap().value(QStringLiteral("controller")).toString() == controller) {
            return index;
        }
    }
    return -1;
}

QString menuToolPageName(int index) {
    return MenuScreens::tools().value(index).toMap().value(QStringLiteral("name")).toString();
}

// Closes the popups that hold the window (dialogs, sheets, the drawer, the
// display's menu): what they cover is what the request shows. A passing
// notice stays. Each popup's item lies in the window's overlay and belongs
// to its popup.
void closePopups(QQuickWindow& window) {
    const QQuickItem* content = window.contentItem();
    if (content == nullptr) {
        return;
    }
    for (const QQuickItem* child : content->childItems()) {
        if (!child->inherits("QQuickOverlay")) {
            continue;
        }
        for (const QQuickItem* shown : child->childItems()) {
            QObject* popup = shown->parent();
            if (!shown->isVisible() || popup == nullptr || !popup->inherits("QQuickPopup")) {
                continue;
            }
            if (popup->property("modal").toBool() || popup->property("focus").toBool()) {
                QMetaObject::invokeMethod(popup, "close");
            }
        }
    }
}

// The window the frame's page stack lies in, or null before it is built.
QQuickWindow* frameWindow(const AppNavigation& navigation) {
    const auto* stack = qobject_cast<const QQuickItem*>(navigation.stack().toQObject());
    return stack == nullptr ? nullptr : stack->window();
}

// Closes every page above the shell, so that the controllers obtained next
// belong to the shell.
void closePages(AppNavigation& navigation) {
    ControllerRegistry& registry = ControllerRegistry::instance();
    while (registry.pageDepth() > 0) {
        const int before = registry.pageDepth();
        navigation.pop();
        if (registry.pageDepth() >= before) {
            qCWarning(lcOpener) << "a page above the shell does not close";
            return;
        }
    }
}

// Whether the one page above the shell is `name`.
bool onlyPageIs(const QString& name) {
    const ControllerRegistry& registry = ControllerRegistry::instance();
    return registry.pageDepth() == 1 && registry.currentPage() == name;
}

}  // namespace

AnswerOpener::AnswerOpener(QQmlEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {}

AnswerOpener* AnswerOpener::create(QQmlEngine* engine, QJSEngine*) {
    return new AnswerOpener(*engine);
}

AnswerOpener* AnswerOpener::of(QQmlEngine& engine) {
    const int typeId = qmlTypeId("Numbrix", 1, 0, "AnswerOpener");
    return typeId < 0 ? nullptr : engine.singletonInstance<AnswerOpener*>(typeId);
}

bool AnswerOpener::open(const QString& query) {
    const std::optional<answers::AnswerRequest> request = answers::requestFor(query);
    if (!request || !answers::answerFor(*request)) {
        return false;
    }
    ControllerRegistry& registry = ControllerRegistry::instance();
    auto* tabs = registry.find<NavBarController>();
    AppNavigation* navigation = AppNavigation::of(engine_);
    MenuScreens* menu = MenuScreens::of(engine_);
    if (tabs == nullptr || navigation == nullptr || menu == nullptr) {
        qCWarning(lcOpener) << "no frame to show an answer in";
        return false;
    }
    if (QQuickWindow* window = frameWindow(*navigation)) {
        closePopups(*window);
    }

    if (const auto* calculation = std::get_if<CalculationRequest>(&*request)) {
        closePages(*navigation);
        tabs->showCalculator(CalculatorKind::standard);
        tabs->changePage(tabLabelled("Calculator"));
        auto* calculator = qobject_cast<CalculatorController*>(
            obtainController(QStringLiteral("CalculatorController"), registry));
        return calculator != nullptr && answers::typeCalculation(*calculator, *calculation);
    }

    const auto& conversion = std::get<ConversionRequest>(*request);
    const answers::UnitTool& tool = answers::unitTools()[static_cast<std::size_t>(conversion.tool)];
    if (tool.kind == answers::ToolKind::currency) {
        const QString pageName = QString::fromLatin1(kCurrencyPageName);
        if (!onlyPageIs(pageName)) {
            closePages(*navigation);
            tabs->changePage(tabLabelled("Currency"));
            navigation->push(QUrl(QString::fromLatin1(kCurrencyPageUrl)), pageName);
        }
        // The page registers a converter of its own as it is built.
        auto* converter = onlyPageIs(pageName) ? registry.find<CurrencyController>() : nullptr;
        return converter != nullptr && answers::showConversion(*converter, conversion);
    }

    const int index = menuToolOf(tool.controller);
    if (index < 0) {
        return false;
    }
    const QString pageName = menuToolPageName(index);
    const bool pageShown = onlyPageIs(pageName);
    if (!pageShown) {
        closePages(*navigation);
    }
    // The menu's tools live for the run, registered with the shell; the
    // page shows its converter as it is at the opening.
    menu->prepare();
    auto* converter = qobject_cast<TwoRowConverter*>(
        menu->pageProperties(index).value(QStringLiteral("controller")).value<QObject*>());
    if (converter == nullptr || !answers::showConversion(*converter, conversion)) {
        return false;
    }
    if (!pageShown) {
        tabs->changePage(tabLabelled("Menu"));
        menu->open(index);
    }
    return onlyPageIs(pageName);
}

}  // namespace numbrix

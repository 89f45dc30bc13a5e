// SPDX-License-Identifier: MIT
#include "app/view/navbar/nav_tabs.h"

#include <array>

namespace numbrix {
namespace {

// Holds the shell's tabs as one fixed table and answers lookups of label, screen and icon by
// index. Each lookup goes through tabAt, whose null for an index outside the table becomes an
// empty text or address.
struct Tab {
    const char* label;
    const char* icon;    // the Material icon's name, in both styles
    const char* screen;  // below the module's view/ folder
};

// The position in this table is the tab's index. NavBarController::kTabCount is a separate
// constant that select() checks against, so adding or removing a row means changing both.
constexpr std::array<Tab, 4> kTabs{{
    {"Calculator", "calculate", "calculator/CalculatorSlot.qml"},
    {"Menu", "apps", "menu/MenuScreen.qml"},
    {"Currency", "currency_exchange", "currency/CurrencyMenuView.qml"},
    {"Settings", "menu", "settings/SettingsView.qml"},
}};

constexpr char kIconRoot[] = "qrc:/assets/icons/material/";
constexpr char kViewRoot[] = "qrc:/qt/qml/Numbrix/view/";

const Tab* tabAt(int index) {
    return index >= 0 && index < static_cast<int>(kTabs.size()) ? &kTabs[index] : nullptr;
}

// The style is a folder name: index 1 with "outlined" gives a path ending in "outlined/apps.svg".
QString icon(int index, const char* style) {
    const Tab* tab = tabAt(index);
    return tab == nullptr ? QString()
                          : QLatin1String(kIconRoot) + QLatin1String(style) + QLatin1Char('/') +
                                QLatin1String(tab->icon) + QLatin1String(".svg");
}

}  // namespace

int NavTabs::count() {
    return static_cast<int>(kTabs.size());
}

QString NavTabs::label(int index) {
    const Tab* tab = tabAt(index);
    return tab == nullptr ? QString() : QString::fromLatin1(tab->label);
}

QUrl NavTabs::screen(int index) {
    const Tab* tab = tabAt(index);
    return tab == nullptr ? QUrl() : QUrl(QLatin1String(kViewRoot) + QLatin1String(tab->screen));
}

QString NavTabs::outlinedIcon(int index) {
    return icon(index, "outlined");
}

QString NavTabs::selectedIcon(int index) {
    return icon(index, "round");
}

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QFile>

#include "app/view/navbar/nav_tabs.h"

namespace numbrix {
namespace {

// The tabs in order, and every file they name is in the library.
TEST(NavTabs, FourTabsInOrderWithTheirScreensAndIcons) {
    // The icon is a bare file name that the templates below complete, and it need not match the
    // label: the Settings tab draws "menu", while the Menu tab draws "apps".
    const struct {
        const char* label;
        const char* icon;
    } expected[] = {
        {"Calculator", "calculate"},
        {"Menu", "apps"},
        {"Currency", "currency_exchange"},
        {"Settings", "menu"},
    };
    // Stops the test here on a mismatch, because the loop runs to count() and would read past the
    // four expected rows if there were more tabs.
    ASSERT_EQ(NavTabs::count(), 4);
    for (int i = 0; i < NavTabs::count(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(NavTabs::label(i), QString::fromLatin1(expected[i].label));
        EXPECT_EQ(NavTabs::outlinedIcon(i),
                  QStringLiteral("qrc:/assets/icons/material/outlined/%1.svg")
                      .arg(QLatin1String(expected[i].icon)));
        EXPECT_EQ(NavTabs::selectedIcon(i),
                  QStringLiteral("qrc:/assets/icons/material/round/%1.svg")
                      .arg(QLatin1String(expected[i].icon)));
        for (const QString& address :
             {NavTabs::screen(i).toString(), NavTabs::outlinedIcon(i), NavTabs::selectedIcon(i)}) {
            // Dropping the first three characters turns "qrc:/assets/x.svg" into ":/assets/x.svg",
            // the form in which QFile finds compiled-in resources.
            EXPECT_TRUE(QFile::exists(address.mid(3))) << address.toStdString();
        }
    }
    // The nearest index on each side of the valid range 0 to 3.
    for (int outside : {-1, 4}) {
        EXPECT_TRUE(NavTabs::label(outside).isEmpty());
        EXPECT_TRUE(NavTabs::screen(outside).isEmpty());
        EXPECT_TRUE(NavTabs::outlinedIcon(outside).isEmpty());
    }
}

}  // namespace
}  // namespace numbrix

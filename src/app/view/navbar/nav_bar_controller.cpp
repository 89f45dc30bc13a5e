// SPDX-License-Identifier: MIT
#include "app/view/navbar/nav_bar_controller.h"

#include "app/core/announcer.h"
#include "app/core/controller_factory.h"
#include "app/core/set_if_changed.h"
#include "app/view/navbar/nav_tabs.h"

namespace numbrix {

bool NavBarController::select(int index) {
    // An index outside the four tabs would leave the shell with nothing to
    // show, so it is refused rather than clamped.
    if (index < 0 || index >= kTabCount) {
        return false;
    }
    if (setIfChanged(*this, selectedIndex_, index, &NavBarController::selectedIndexChanged)) {
        // The tab that opened, for a screen reader: the tabs keep no focus.
        Announcer::instance().announce(NavTabs::label(index));
    }
    return true;
}

void NavBarController::changePage(int index) {
    if (select(index)) {
        emit pageAnimationRequested(index);
    }
}

void NavBarController::onPageChanged(int index) {
    select(index);
}

void NavBarController::changeCalculator(const QString& kind) {
    if (const std::optional<CalculatorKind> named = calculatorKindNamed(kind)) {
        showCalculator(*named);
    }
}

void NavBarController::showCalculator(CalculatorKind kind) {
    if (setIfChanged(*this, kind_, kind, &NavBarController::calculatorKindChanged)) {
        Announcer::instance().announce(kind == CalculatorKind::scientific
                                           ? QStringLiteral("scientific calculator")
                                           : QStringLiteral("standard calculator"));
    }
}

void NavBarController::switchCalculator() {
    showCalculator(kind_ == CalculatorKind::standard ? CalculatorKind::scientific
                                                     : CalculatorKind::standard);
}

NUMBRIX_REGISTER_CONTROLLER(NavBarController)

}  // namespace numbrix

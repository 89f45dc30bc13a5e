// SPDX-License-Identifier: MIT
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QString>

#include "app/core/controller.h"
#include "app/view/calculator/calculator_kind.h"

namespace numbrix {

// Which of the shell's four tabs is selected and which calculator the
// calculator tab shows. One instance lives for the whole run.
class NavBarController : public numbrix::Controller {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Obtained from Controllers.get(\"NavBarController\")")
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged FINAL)
    // The kind's name, "standard" or "scientific" (C++ reads kind()).
    Q_PROPERTY(QString calculatorKind READ calculatorKind NOTIFY calculatorKindChanged FINAL)
    Q_PROPERTY(int tabCount READ tabCount CONSTANT FINAL)

public:
    static constexpr int kTabCount = 4;

    using Controller::Controller;

    int selectedIndex() const { return selectedIndex_; }
    CalculatorKind kind() const { return kind_; }
    QString calculatorKind() const { return calculatorKindName(kind_); }
    int tabCount() const { return kTabCount; }

    // A tab chosen in the rail or the tab bar: selects it and asks the paged
    // view, when it is shown, to animate there.
    Q_INVOKABLE void changePage(int index);
    // The paged view reports the page the user swiped to.
    Q_INVOKABLE void onPageChanged(int index);
    // "standard" or "scientific"; any other text is ignored.
    Q_INVOKABLE void changeCalculator(const QString& kind);
    void showCalculator(CalculatorKind kind);
    // The calculator tab's switch key: the other calculator.
    Q_INVOKABLE void switchCalculator();

signals:
    void selectedIndexChanged();
    void calculatorKindChanged();
    // Emitted by changePage only: the paged view animates to `index`.
    void pageAnimationRequested(int index);

private:
    bool select(int index);

    int selectedIndex_ = 0;
    CalculatorKind kind_ = CalculatorKind::standard;
};

}  // namespace numbrix

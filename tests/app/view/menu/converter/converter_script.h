// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/view/menu/converter/two_row_converter.h"

namespace numbrix::test {

// Drives a converter the way the screen does. Steps, separated by spaces:
// a digit or "." (addNumber), "<" (backspace), "AC" (clearAll), "row0"/"row1",
// "from:SYMBOL"/"to:SYMBOL" (pick by symbol; a symbol must not contain spaces).
inline void runScript(TwoRowConverter& converter, const QString& script) {
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        if (step == u"<") {
            converter.backspace();
        } else if (step == u"AC") {
            converter.clearAll();
        } else if (step == u"row0" || step == u"row1") {
            converter.setActiveRow(step.back().digitValue());
        } else if (step.startsWith(u"from:")) {
            ASSERT_TRUE(converter.setFromUnit(step.mid(5))) << step.toStdString();
        } else if (step.startsWith(u"to:")) {
            ASSERT_TRUE(converter.setToUnit(step.mid(3))) << step.toStdString();
        } else {
            converter.addNumber(step);
        }
    }
}

// A registry of its own per test, so every test starts from fresh controllers
// created the way the screens create them (by class name, with onInit).
class ConverterHost {
public:
    TwoRowConverter& obtain(const char* className) {
        auto* controller = qobject_cast<TwoRowConverter*>(
            obtainController(QString::fromLatin1(className), *registry_));
        EXPECT_NE(controller, nullptr) << className;
        return *controller;
    }
    // A new run of the program: the old controllers are gone.
    void restart() { registry_ = std::make_unique<ControllerRegistry>(); }

private:
    std::unique_ptr<ControllerRegistry> registry_ = std::make_unique<ControllerRegistry>();
};

}  // namespace numbrix::test

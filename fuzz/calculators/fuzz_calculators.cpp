// SPDX-License-Identifier: MIT
// Drives a calculator controller with key labels, one per line: the first line
// chooses the calculator ("scientific", anything else the standard one), every
// later line is pressed as a key. The labels are the on-screen ones or any
// text at all, since the controllers append a label they do not know. No key
// may crash, hang or reach undefined behaviour, and no exception may escape.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/core/controller_factory.h"
#include "app/core/controller_registry.h"
#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"

using namespace numbrix;

namespace {

template <class Calculator>
void pressAll(Calculator& calculator, std::string_view keys) {
    while (!keys.empty()) {
        const std::size_t end = keys.find('\n');
        const std::string_view label = keys.substr(0, end);
        calculator.onButtonClick(
            QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
        // What the screen reads after every key.
        (void)calculator.expression();
        (void)calculator.result();
        (void)calculator.history();
        keys = end == std::string_view::npos ? std::string_view() : keys.substr(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t firstLineEnd = input.find('\n');
    const std::string_view kind = input.substr(0, firstLineEnd);
    const std::string_view keys = firstLineEnd == std::string_view::npos
                                      ? std::string_view()
                                      : input.substr(firstLineEnd + 1);

    // A registry of its own per input: every run starts from fresh controllers.
    ControllerRegistry registry;
    if (kind == "scientific") {
        auto* calculator = qobject_cast<ScientificControllers*>(
            obtainController(QStringLiteral("ScientificControllers"), registry));
        pressAll(*calculator, keys);
    } else {
        auto* calculator = qobject_cast<CalculatorController*>(
            obtainController(QStringLiteral("CalculatorController"), registry));
        pressAll(*calculator, keys);
    }
    return 0;
}

// SPDX-License-Identifier: MIT
// numbrix-cli keys standard|scientific [--] LABEL...: feeds the labels to a
// fresh calculator controller and prints its state as one JSON object.
#include <QString>
#include <QStringList>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/view/calculator/calculator_controller.h"
#include "app/view/calculator/scientific_controllers.h"
#include "cli/cli_commands.h"
#include "cli/hosted_controller.h"

namespace numbrix::cli {
namespace {

using Json = nlohmann::ordered_json;

// Runs one calculator session per call: the kind word selects the controller class, the labels are
// pressed in order, and the state is read once at the end. Templates serve both calculator
// classes, which only need methods of the same names. Each host lives inside its own branch, so
// everything to be printed is copied into the JSON object before the controller goes.
Json historyJson(const QStringList& history) {
    Json entries = Json::array();
    for (const QString& entry : history) {
        entries.push_back(entry.toStdString());
    }
    return entries;
}

template <class Calculator>
void pressAll(Calculator& calculator, const std::vector<std::string>& labels) {
    for (const std::string& label : labels) {
        // Labels are not checked here; what the controller makes of an odd one shows only in the
        // printed state.
        calculator.onButtonClick(QString::fromStdString(label));
    }
}

// Collects the fields both kinds share; the scientific branch appends its two flags after them,
// and ordered_json keeps that order.
template <class Calculator>
Json commonState(const Calculator& calculator) {
    Json state;
    state["expression"] = calculator.expression().toStdString();
    state["result"] = calculator.result().toStdString();
    state["resultShown"] = calculator.resultShown();
    state["history"] = historyJson(calculator.history());
    return state;
}

int usageError(const std::string& message) {
    std::fprintf(stderr, "numbrix-cli keys: %s (usage: keys standard|scientific [--] LABEL...)\n",
                 message.c_str());
    return kExitUsage;
}

}  // namespace

int runKeys(const std::vector<std::string>& args) {
    if (args.empty()) {
        return usageError("missing calculator kind");
    }
    const std::string& kind = args.front();
    auto first = args.begin() + 1;
    // "keys standard -- -- 1" therefore presses "--" and then "1". With no labels left, the state
    // of an untouched calculator is printed.
    if (first != args.end() && *first == "--") {
        ++first;  // everything after "--" is a label, even "--" itself
    }
    const std::vector<std::string> labels(first, args.end());

    Json state;
    if (kind == "standard") {
        // The const covers the host only: its operator* returns a non-const reference, so pressAll
        // can still change the calculator.
        const HostedController<CalculatorController> calculator("CalculatorController");
        pressAll(*calculator, labels);
        state = commonState(*calculator);
    } else if (kind == "scientific") {
        const HostedController<ScientificControllers> calculator("ScientificControllers");
        pressAll(*calculator, labels);
        state = commonState(*calculator);
        state["isDegree"] = calculator->isDegree();
        state["isSecondFunction"] = calculator->isSecondFunction();
    } else {
        return usageError("unknown calculator kind \"" + kind + "\"");
    }
    const std::string text = state.dump(-1, ' ', false) + "\n";
    std::fwrite(text.data(), 1, text.size(), stdout);
    return kExitOk;
}

}  // namespace numbrix::cli

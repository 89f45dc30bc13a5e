// SPDX-License-Identifier: MIT
// numbrix-cli convert TOOL [--store DIR] [--] ACTION...: drives one tool's
// controller with the real settings store and prints its state as JSON.
#include <QCoreApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/settings_access.h"
#include "cli/cli_commands.h"
#include "cli/convert_tool_registry.h"
#include "storage/settings_store.h"

namespace numbrix::cli {
namespace {

int usageError(const std::string& message) {
    std::string tools;
    for (const std::string& name : convertToolNames()) {
        tools += tools.empty() ? "" : "|";
        tools += name;
    }
    std::fprintf(stderr,
                 "numbrix-cli convert: %s (usage: convert %s [--store DIR] [--] ACTION...)\n",
                 message.c_str(), tools.c_str());
    return kExitUsage;
}

struct ConvertArguments {
    std::string tool;
    std::optional<std::string> storeDir;
    std::vector<std::string> actions;
};

// Nothing (after printing the usage error) when the arguments do not fit.
std::optional<ConvertArguments> parseArguments(const std::vector<std::string>& args) {
    if (args.empty()) {
        usageError("missing tool");
        return std::nullopt;
    }
    ConvertArguments parsed{args.front(), std::nullopt, {}};
    auto next = args.begin() + 1;
    if (next != args.end() && *next == "--store") {
        if (++next == args.end() || next->empty()) {
            usageError("--store needs a folder");
            return std::nullopt;
        }
        parsed.storeDir = *next++;
    }
    if (next != args.end() && *next == "--") {
        ++next;  // everything after "--" is an action, even "--store"
    }
    parsed.actions.assign(next, args.end());
    return parsed;
}

// Installs `store` as the settings store while it exists.
class InstalledStore {
public:
    explicit InstalledStore(KeyValueStore& store) { setSettingsStore(&store); }
    ~InstalledStore() { setSettingsStore(nullptr); }
    InstalledStore(const InstalledStore&) = delete;
    InstalledStore& operator=(const InstalledStore&) = delete;
};

void printState(const nlohmann::ordered_json& state) {
    const std::string line =
        state.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int runConvert(const std::vector<std::string>& args) {
    const std::optional<ConvertArguments> parsed = parseArguments(args);
    if (!parsed) {
        return kExitUsage;
    }
    if (!makeConvertTool(parsed->tool)) {
        return usageError("unknown tool '" + parsed->tool + "'");
    }

    std::unique_ptr<QCoreApplication> ownApplication;
    if (QCoreApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "numbrix-cli";
        static char* argv[] = {name, nullptr};
        ownApplication = std::make_unique<QCoreApplication>(argc, argv);
    }

    // Declared before the store, so the folder outlives the store's last write.
    std::optional<QTemporaryDir> temporaryDir;
    QString storeDir;
    if (parsed->storeDir) {
        storeDir = QString::fromStdString(*parsed->storeDir);
    } else {
        temporaryDir.emplace();
        if (!temporaryDir->isValid()) {
            std::fprintf(stderr, "numbrix-cli convert: cannot create a temporary folder\n");
            return 1;
        }
        storeDir = temporaryDir->path();
    }
    SettingsStore store(storeDir);
    store.open();
    store.waitUntilOpen();
    InstalledStore installed(store);

    // Created after the store is installed: onInit reads the remembered units.
    std::unique_ptr<ConvertTool> tool = makeConvertTool(parsed->tool);
    for (const std::string& action : parsed->actions) {
        switch (tool->apply(action)) {
            case ConvertTool::Outcome::Applied:
                break;
            case ConvertTool::Outcome::Refused:
                std::fprintf(stderr, "refused\n");
                break;
            case ConvertTool::Outcome::Unknown:
                return usageError("unknown action '" + action + "' for " + parsed->tool);
        }
    }
    store.flush();
    printState(tool->state());
    return kExitOk;
}

}  // namespace numbrix::cli

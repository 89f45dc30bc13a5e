// SPDX-License-Identifier: MIT
// numbrix-cli: the command-line companion. The first argument names the
// subcommand; the rest goes to it.
#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"

namespace {

using numbrix::cli::kExitUsage;

// A name as typed and the function it starts. The usage line and the dispatch in main both read
// the table of these, so a new entry reaches both.
struct Subcommand {
    std::string_view name;
    int (*run)(const std::vector<std::string>& args);
};

// One line per subcommand.
constexpr Subcommand kSubcommands[] = {
    {"eval", numbrix::cli::runEval},
    {"keys", numbrix::cli::runKeys},
    {"convert", numbrix::cli::runConvert},
    {"ask", numbrix::cli::runAsk},
};

// Joins the table's names with "|", the separator being left out while the text is still empty:
// "missing subcommand" gives "numbrix-cli: missing subcommand (usage: numbrix-cli
// eval|keys|convert|ask ...)".
void printUsage(const std::string& problem) {
    std::string names;
    for (const auto& subcommand : kSubcommands) {
        names += names.empty() ? "" : "|";
        names += subcommand.name;
    }
    std::fprintf(stderr, "numbrix-cli: %s (usage: numbrix-cli %s ...)\n", problem.c_str(),
                 names.c_str());
}

// Written by hand, unlike the usage line, so a change to the subcommands, tools or actions has to
// be made here as well.
constexpr const char* kHelpText =
    "Usage: numbrix-cli SUBCOMMAND [ARGUMENT]...\n"
    "Drives the Numbrix engine and calculators without a window.\n"
    "\n"
    "  eval [--] EXPR...                          evaluate each expression\n"
    "  keys standard|scientific [--] LABEL...     press keys on a fresh calculator\n"
    "  convert TOOL [--store DIR] [--] ACTION...  drive a converter or calculator\n"
    "  ask [--] QUERY...                          answer as the desktop's search does\n"
    "\n"
    "TOOL: area length mass volume speed time data temperature number currency\n"
    "      gst bmi discount\n"
    "ACTION: key:K back clear sign row:N from:SYMBOL to:SYMBOL currency:N:CODE\n"
    "        filter:TEXT rate:R weight:SYMBOL height:SYMBOL go\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "      --version  show the version and exit\n"
    "\n"
    "Exit status: 0 when the command ran, 2 on a usage error.\n"
    "See numbrix-cli(1) for the details.\n";

}  // namespace

// No event loop is started here: the subcommand runs straight through and its return value becomes
// the exit status.
int main(int argc, char* argv[]) {
    // Qt gives the arguments as UTF-8 on every platform, and the subcommands
    // that drive controllers need the application object for their events.
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // Entry 0 is the program's own name, so fewer than two entries means nothing was asked for.
    if (arguments.size() < 2) {
        printUsage("missing subcommand");
        return kExitUsage;
    }
    const std::string name = arguments.at(1).toStdString();
    // Help and version count only as the first argument; after a subcommand they are passed on to
    // it like any other argument.
    if (name == "--help" || name == "-h") {
        std::fputs(kHelpText, stdout);
        return numbrix::cli::kExitOk;
    }
    if (name == "--version") {
        std::printf("numbrix-cli %s\n", NUMBRIX_VERSION);
        return numbrix::cli::kExitOk;
    }
    for (const auto& subcommand : kSubcommands) {
        if (subcommand.name == name) {
            std::vector<std::string> rest;
            // Cannot go below zero, as fewer than two arguments returned above. For "numbrix-cli
            // eval 1+2 3" there are four entries, and rest gets the last two, "1+2" and "3".
            rest.reserve(arguments.size() - 2);
            for (qsizetype i = 2; i < arguments.size(); ++i) {
                rest.push_back(arguments.at(i).toStdString());
            }
            return subcommand.run(rest);
        }
    }
    // Reached when no table name equals the argument exactly; shortened names or other letter case
    // do not match.
    printUsage("unknown subcommand '" + name + "'");
    return kExitUsage;
}

// SPDX-License-Identifier: MIT
// numbrix-cli ask [--] QUERY...: what the desktop's search answers.
#include <QString>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/answers/answer.h"
#include "cli/cli_commands.h"

namespace numbrix::cli {

int runAsk(const std::vector<std::string>& args) {
    std::vector<const std::string*> queries;
    bool optionsEnded = false;
    for (const std::string& arg : args) {
        if (!optionsEnded && arg == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && arg.size() > 2 && arg.starts_with("--")) {
            std::fprintf(stderr, "numbrix-cli ask: unknown option '%s'\n", arg.c_str());
            return kExitUsage;
        } else {
            queries.push_back(&arg);
        }
    }
    if (queries.empty()) {
        std::fprintf(stderr, "numbrix-cli ask: no query (usage: numbrix-cli ask [--] QUERY...)\n");
        return kExitUsage;
    }
    // One line per query: the answer, or an empty line for none. The answers
    // hold no line breaks: every text of theirs is the program's own.
    for (const std::string* query : queries) {
        const std::optional<answers::Answer> answer =
            answers::answerQuery(QString::fromStdString(*query));
        const std::string line = (answer ? answer->text.toStdString() : std::string()) + "\n";
        std::fwrite(line.data(), 1, line.size(), stdout);
    }
    std::fflush(stdout);
    return kExitOk;
}

}  // namespace numbrix::cli

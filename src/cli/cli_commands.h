// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

// The subcommands of numbrix-cli. Each gets the arguments after its own name
// (UTF-8) and returns the exit code: 0 when it ran, 2 on a usage error (with
// one line on stderr). A QCoreApplication exists while a subcommand runs.
namespace numbrix::cli {

// Exit codes shared by every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitUsage = 2;

int runEval(const std::vector<std::string>& args);
int runKeys(const std::vector<std::string>& args);
int runConvert(const std::vector<std::string>& args);
int runAsk(const std::vector<std::string>& args);

}  // namespace numbrix::cli

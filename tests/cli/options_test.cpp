// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/cli_runner.h"

namespace numbrix::testing {
namespace {

// --help and --version answer on stdout and succeed; anything else that looks
// like an option is still an unknown subcommand.
TEST(CliOptions, HelpAndVersion) {
    struct Case {
        QStringList args;
        int exitCode;
        QString outStart;  // what stdout begins with ("" for nothing)
        QString errPart;   // what stderr contains ("" for nothing)
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: numbrix-cli SUBCOMMAND", ""},
        {{"-h"}, 0, "Usage: numbrix-cli SUBCOMMAND", ""},
        {{"--version"}, 0, "numbrix-cli 1.0.0\n", ""},
        {{"--versions"}, 2, "", "unknown subcommand '--versions'"},
        {{"eval", "--", "--help"}, 0, "error evaluation", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const CliResult result = runCli(c.args);
        EXPECT_FALSE(result.crashed);
        EXPECT_EQ(result.exitCode, c.exitCode);
        if (c.outStart.isEmpty()) {
            EXPECT_TRUE(result.out.isEmpty()) << result.outText().toStdString();
        } else {
            EXPECT_TRUE(result.outText().startsWith(c.outStart)) << result.outText().toStdString();
        }
        EXPECT_TRUE(result.errText().contains(c.errPart)) << result.errText().toStdString();
        if (c.errPart.isEmpty()) {
            EXPECT_TRUE(result.err.isEmpty());
        }
    }
}

TEST(CliOptions, HelpNamesEverySubcommandAndTool) {
    const QString help = runCli({"--help"}).outText();
    for (const char* word : {"eval", "keys", "convert", "temperature", "currency", "discount",
                             "--store", "key:K", "currency:N:CODE"}) {
        EXPECT_TRUE(help.contains(QString::fromLatin1(word))) << word;
    }
}

}  // namespace
}  // namespace numbrix::testing

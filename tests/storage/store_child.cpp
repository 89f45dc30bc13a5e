// SPDX-License-Identifier: MIT
// Helper of the tests that need the store in a process of its own (another
// user, or a second copy of the program): opens the store in FOLDER, prints
// "ready", then follows commands read from standard input, one a line:
//   read KEY           prints "KEY=VALUE", or "KEY absent"
//   write KEY VALUE    writes and flushes, then prints "ok"
//   persistent         prints "persistent 1" or "persistent 0"
// and ends at "quit" or at the end of the input. The store's warnings go to
// standard error, one a line. Usage: storage_store_child FOLDER.
#include "storage/settings_store.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

void printWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg) {
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
}

void reply(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: storage_store_child FOLDER\n", stderr);
        return 2;
    }
    qInstallMessageHandler(printWarning);
    numbrix::SettingsStore store(QString::fromLocal8Bit(argv[1]));
    store.open();
    if (!store.waitUntilOpen(10000)) {
        std::fputs("the store did not open\n", stderr);
        return 3;
    }
    reply("ready");
    std::string line;
    while (std::getline(std::cin, line) && line != "quit") {
        const auto space = line.find(' ');
        const std::string command = line.substr(0, space);
        const std::string rest =
            space == std::string::npos ? std::string() : line.substr(space + 1);
        if (command == "read") {
            const auto value = store.read(QString::fromStdString(rest));
            reply(value ? rest + "=" + value->toStdString() : rest + " absent");
        } else if (command == "write") {
            const auto split = rest.find(' ');
            store.write(QString::fromStdString(rest.substr(0, split)),
                        QString::fromStdString(
                            split == std::string::npos ? std::string() : rest.substr(split + 1)));
            store.flush();
            reply("ok");
        } else if (command == "persistent") {
            reply(store.isPersistent() ? "persistent 1" : "persistent 0");
        } else {
            std::fprintf(stderr, "unknown command: %s\n", line.c_str());
            return 4;
        }
    }
    return 0;
}

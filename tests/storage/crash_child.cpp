// SPDX-License-Identifier: MIT
// Helper of the crash test: opens the store in the folder given as argument,
// continues from the counter stored there and writes one new state per
// event-loop step until it is killed. Before writing state n it prints "n".
#include "crash_state.h"
#include "storage/settings_store.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: storage_crash_child FOLDER\n", stderr);
        return 2;
    }
    numbrix::SettingsStore store(QString::fromLocal8Bit(argv[1]));
    store.open();
    store.waitUntilOpen();
    long n = store.read(QStringLiteral("counter")).value_or(QStringLiteral("0")).toLong();
    std::printf("ready %ld\n", n);
    std::fflush(stdout);

    QTimer step;
    QObject::connect(&step, &QTimer::timeout, [&store, &n] {
        ++n;
        std::printf("%ld\n", n);
        std::fflush(stdout);
        for (const auto& [key, value] : numbrix::test::crashState(n)) {
            store.write(key, value);
        }
    });
    step.start(0);
    return QCoreApplication::exec();
}

// SPDX-License-Identifier: MIT
// Helper of the two-process test: like a program that is started, changes a
// setting and is closed, several times over, while another does the same on
// the same folder. Usage: storage_shared_folder_child FOLDER NAME ROUND CYCLES.
// Each cycle opens the store, writes "writer.NAME" = "ROUND.CYCLE" and flushes.
// Exits with 0 when every opening kept the store on disk and no step of any
// rewrite failed; the warnings are copied to standard error.
#include "storage/settings_store.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>

namespace {

std::atomic<int> warnings{0};

void countWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg || type == QtCriticalMsg) {
        ++warnings;
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 5) {
        std::fputs("usage: storage_shared_folder_child FOLDER NAME ROUND CYCLES\n", stderr);
        return 2;
    }
    qInstallMessageHandler(countWarning);
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString key = QStringLiteral("writer.") + QString::fromLocal8Bit(argv[2]);
    const QString round = QString::fromLocal8Bit(argv[3]);
    const int cycles = QString::fromLocal8Bit(argv[4]).toInt();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        numbrix::SettingsStore store(folder);
        store.open();
        if (!store.waitUntilOpen(10000) || !store.isPersistent()) {
            std::fputs("the store did not open on disk\n", stderr);
            return 3;
        }
        store.write(key, round + QLatin1Char('.') + QString::number(cycle));
        store.flush();
    }
    return warnings.load() == 0 ? 0 : 4;
}

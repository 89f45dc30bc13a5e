// SPDX-License-Identifier: MIT
#include "store_child_process.h"

namespace numbrix::test {

// The first element of the command is the program to start: the helper itself when `runAs` is
// empty, otherwise `runAs`'s own program, with the helper's path and the folder as its last
// arguments.
StoreChild::StoreChild(const QString& folder, const QStringList& runAs) {
    QStringList command = runAs;
    command << QStringLiteral(STORAGE_STORE_CHILD_PATH) << folder;
    process_.start(command.takeFirst(), command);
    started_ = process_.waitForStarted(10000) && nextLine() == "ready";
}

StoreChild::~StoreChild() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(10000);
    }
}

std::string StoreChild::nextLine() {
    while (!process_.canReadLine()) {
        // Each wait has its own ten seconds, so a line that comes in pieces may take longer. A
        // helper that ended without a whole line gives an empty string at once.
        if (process_.state() == QProcess::NotRunning || !process_.waitForReadyRead(10000)) {
            return {};
        }
    }
    return process_.readLine().trimmed().toStdString();
}

std::string StoreChild::command(const std::string& line) {
    process_.write(QByteArray::fromStdString(line + "\n"));
    process_.waitForBytesWritten(10000);
    return nextLine();
}

QStringList StoreChild::finish(int& exitCode) {
    process_.write("quit\n");
    process_.closeWriteChannel();
    const bool ended = process_.waitForFinished(10000);
    // -1 also stands for a helper still running after ten seconds; the destructor kills that one.
    exitCode = ended && process_.exitStatus() == QProcess::NormalExit ? process_.exitCode() : -1;
    return QString::fromUtf8(process_.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
}

}  // namespace numbrix::test

// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace numbrix::test {

// A store in a process of its own (tests/storage/store_child.cpp), driven one
// command at a time. `runAs`, when not empty, is the command (and its
// arguments) that starts the helper under another user.
class StoreChild {
public:
    StoreChild(const QString& folder, const QStringList& runAs = {});
    ~StoreChild();
    StoreChild(const StoreChild&) = delete;
    StoreChild& operator=(const StoreChild&) = delete;

    // False when the helper did not report that its store is open.
    bool started() const { return started_; }
    // Sends one command and returns the one line it answers (empty when the
    // helper gave none within ten seconds).
    std::string command(const std::string& line);
    // Ends the helper and returns what it wrote to standard error, one
    // element a line; `exitCode` receives its exit code (-1 when it crashed).
    QStringList finish(int& exitCode);

private:
    std::string nextLine();

    QProcess process_;
    bool started_ = false;
};

}  // namespace numbrix::test

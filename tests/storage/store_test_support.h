// SPDX-License-Identifier: MIT
#pragma once

#include "storage/settings_store.h"

#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace numbrix::test {

std::optional<std::string> readBytes(const QString& path);
void writeBytes(const QString& path, const std::string& bytes);

// A store in `folder`, opened and waited for.
std::unique_ptr<SettingsStore> openedStore(const QString& folder);

// Runs the deferred rewrite of the current step and waits until it is on disk.
void settle(SettingsStore& store);

// A tmpfs of `bytes` bytes mounted on a fresh folder while it exists, for
// tests of full and read-only disks. Mounting needs the right to (root, here);
// without it mounted() is false and reason() says why.
class ScopedTmpfs {
public:
    explicit ScopedTmpfs(std::size_t bytes);
    ~ScopedTmpfs();
    ScopedTmpfs(const ScopedTmpfs&) = delete;
    ScopedTmpfs& operator=(const ScopedTmpfs&) = delete;

    bool mounted() const { return mounted_; }
    QString reason() const { return reason_; }
    QString path() const { return folder_.path(); }
    QString filePath(const QString& name) const { return folder_.filePath(name); }
    // Makes the mounted disk read-only, for root too.
    bool remountReadOnly();

private:
    QTemporaryDir folder_;
    std::string options_;
    bool mounted_ = false;
    QString reason_;
};

// Collects the warning lines logged while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QStringList lines() const;
    int count(const QString& line) const { return lines().count(line); }
};

}  // namespace numbrix::test

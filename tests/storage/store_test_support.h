// SPDX-License-Identifier: MIT
#pragma once

#include "storage/settings_store.h"

#include <QStringList>
#include <QTemporaryDir>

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

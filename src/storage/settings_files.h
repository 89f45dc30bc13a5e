// SPDX-License-Identifier: MIT
#pragma once

#include "storage/platform_file.h"
#include "storage/settings_document.h"

#include <QString>

#include <string>

namespace numbrix {

// What opening found on disk.
struct LoadOutcome {
    // False when the folder or the data file is out of reach: the store then
    // keeps its document in memory only.
    bool persistent = false;
    SettingsDocument document;
    // The data file must be rewritten from `document` (first start, or
    // recovery from the backup).
    bool needsRepair = false;
};

// The data file and its backup in one folder. Used by one thread at a time:
// the store's worker.
class SettingsFiles {
public:
    SettingsFiles(const QString& folder, const QString& storeName);

    QString dataFilePath() const { return dataPath_; }
    QString backupFilePath() const { return backupPath_; }

    // Opens (creating when needed) the data file and reads the document,
    // recovering it from the backup when the data file is damaged.
    LoadOutcome load();

    // Writes `bytes` into the data file in place, then replaces the backup
    // atomically. The order keeps one intact copy whenever the process dies:
    // while the data file is being written the backup still holds the previous
    // document, and the backup is only touched once the data file is on disk.
    bool persist(const std::string& bytes);

private:
    SettingsDocument recoverFromBackup();
    void refreshBackup(const std::string& expected);
    void removeStaleTemporaryFiles() const;

    QString folder_;
    QString storeName_;
    QString dataPath_;
    QString backupPath_;
    platform_file::DataFile dataFile_;
};

}  // namespace numbrix

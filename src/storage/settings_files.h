// SPDX-License-Identifier: MIT
#pragma once

#include "storage/platform_file.h"
#include "storage/settings_document.h"

#include <QString>

#include <optional>
#include <string>

namespace numbrix {

// What opening found on disk.
struct LoadOutcome {
    // False when the folder or the data file cannot be written: the store
    // then keeps its changes in memory only, over what could be read.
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
    // recovering it from the backup when the data file is damaged. When the
    // files cannot be written, reads what it can and changes nothing on disk.
    LoadOutcome load();

    // Stores `changes` (keys this process has written since the last call,
    // with their values). Under the data file's lock the file is read again:
    // another process may have stored keys of its own since this one last
    // looked, and only the keys this process changed go over them. The
    // result replaces the data file and then the backup, each only once it
    // is wholly on the disk. The order keeps one intact copy whenever the
    // process dies. False when the data file was not replaced: the changes
    // are then carried by the next call.
    bool persist(const SettingsDocument& changes);

private:
    LoadOutcome loadReadOnly(const QString& reason);
    SettingsDocument documentFrom(const std::optional<std::string>& data, bool& needsRepair);
    SettingsDocument recoverFromBackup();
    void refreshBackup(const std::string& expected);
    bool writeBackup(const std::string& bytes);
    void removeStaleTemporaryFiles() const;

    QString folder_;
    QString storeName_;
    QString dataPath_;
    QString backupPath_;
    platform_file::DataFile dataFile_;

    // This process's view of the stored document, and the data file's bytes
    // it comes from: when the file still holds them at the next rewrite, no
    // other process has changed it, and the view need not be read again.
    SettingsDocument document_;
    std::string knownBytes_;
    // Changes not yet in the data file.
    SettingsDocument unsaved_;
    // A failure is reported once, not at every rewrite until it ends.
    bool dataFailureReported_ = false;
    bool backupFailureReported_ = false;
};

}  // namespace numbrix

// SPDX-License-Identifier: MIT
#include "storage/settings_files.h"

#include "storage/settings_codec.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <utility>

namespace numbrix {
namespace {

constexpr const char* kCorruptedBox = "Corrupted box, recovering backup file";
constexpr const char* kCannotRecover = "Can not recover Corrupted box";

std::string utf8Path(const QString& path) {
    return path.toUtf8().toStdString();
}

QString text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

void warnInMemoryOnly(const QString& reason) {
    qWarning().noquote() << "Settings are kept in memory only:" << reason;
}

// The backup's document, or nothing when it is missing, empty or unusable.
std::optional<nlohmann::ordered_json> readBackupObject(const std::string& path) {
    std::string bytes;
    std::string error;
    if (platform_file::readWholeFile(path, bytes, error) != platform_file::ReadStatus::ok) {
        return std::nullopt;
    }
    auto value = decodeSettings(bytes);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

SettingsFiles::SettingsFiles(const QString& folder, const QString& storeName)
    : folder_(folder),
      storeName_(storeName),
      dataPath_(folder.isEmpty() ? QString() : QDir(folder).filePath(storeName + ".gs")),
      backupPath_(folder.isEmpty() ? QString() : QDir(folder).filePath(storeName + ".bak")) {}

LoadOutcome SettingsFiles::load() {
    if (folder_.isEmpty()) {
        warnInMemoryOnly(QStringLiteral("the Documents folder was not found"));
        return {};
    }
    if (!QDir().mkpath(folder_)) {
        warnInMemoryOnly(QStringLiteral("cannot create the folder ") + folder_);
        return {};
    }
    std::string error;
    // Every rewrite creates a file beside the data file, so a folder that
    // takes no new files keeps the store from writing as surely as a data
    // file that cannot be opened for writing.
    if (!platform_file::folderAcceptsNewFiles(utf8Path(folder_), error)) {
        return loadReadOnly(folder_ + QStringLiteral(": ") + text(error));
    }
    if (!dataFile_.open(utf8Path(dataPath_), error)) {
        return loadReadOnly(dataPath_ + QStringLiteral(": ") + text(error));
    }

    std::optional<std::string> data;
    const bool locked = dataFile_.whileLocked(
        [&](std::string& stepError) {
            removeStaleTemporaryFiles();
            std::string bytes;
            if (!dataFile_.readLocked(bytes, stepError)) {
                return false;
            }
            data = std::move(bytes);
            return true;
        },
        error);
    if (!locked && !data) {
        // Another process holds the lock for too long. A rewrite only ever
        // renames a complete file into place, so reading without the lock
        // still gives a whole document.
        std::string bytes;
        std::string ignored;
        if (platform_file::readWholeFile(utf8Path(dataPath_), bytes, ignored) ==
            platform_file::ReadStatus::ok) {
            data = std::move(bytes);
        }
    }

    LoadOutcome outcome;
    outcome.persistent = true;
    outcome.document = documentFrom(data, outcome.needsRepair);
    document_ = outcome.document;
    knownBytes_ = data.value_or(std::string());
    if (!outcome.needsRepair) {
        refreshBackup(encodeSettings(document_.object()));
    }
    return outcome;
}

// The folder or the data file cannot be written: what they hold is still
// what the user chose, so it is read, and nothing on disk is touched.
LoadOutcome SettingsFiles::loadReadOnly(const QString& reason) {
    warnInMemoryOnly(reason);
    LoadOutcome outcome;
    std::string bytes;
    std::string error;
    if (platform_file::readWholeFile(utf8Path(dataPath_), bytes, error) ==
        platform_file::ReadStatus::ok) {
        bool ignored = false;
        outcome.document = documentFrom(bytes, ignored);
    } else if (auto backup = readBackupObject(utf8Path(backupPath_))) {
        outcome.document = SettingsDocument(std::move(*backup));
    }
    return outcome;
}

// What the data file's bytes (nothing: they could not be read) give, falling
// back on the backup; `needsRepair` tells whether the data file must be
// rewritten from the result.
SettingsDocument SettingsFiles::documentFrom(const std::optional<std::string>& data,
                                             bool& needsRepair) {
    needsRepair = true;
    if (data && data->empty()) {
        // An empty data file is a first start, unless the backup holds a
        // document: then the data file was emptied by something other than
        // this program (a rewrite never leaves it empty), and the backup is
        // the copy to keep.
        auto backup = readBackupObject(utf8Path(backupPath_));
        if (backup && !backup->empty()) {
            qWarning().noquote() << kCorruptedBox;
            return SettingsDocument(std::move(*backup));
        }
        return {};
    }
    auto value = data ? decodeSettings(*data) : std::nullopt;
    if (value && value->is_object()) {
        needsRepair = false;
        return SettingsDocument(std::move(*value));
    }
    qWarning().noquote() << kCorruptedBox;
    return recoverFromBackup();
}

SettingsDocument SettingsFiles::recoverFromBackup() {
    std::string bytes;
    std::string error;
    const auto status = platform_file::readWholeFile(utf8Path(backupPath_), bytes, error);
    if (status == platform_file::ReadStatus::missing ||
        (status == platform_file::ReadStatus::ok && bytes.empty())) {
        return {};
    }
    auto value = status == platform_file::ReadStatus::ok ? decodeSettings(bytes) : std::nullopt;
    if (value && value->is_object()) {
        return SettingsDocument(std::move(*value));
    }
    if (value && value->is_null()) {
        return {};
    }
    qWarning().noquote() << kCannotRecover;
    return {};
}

// A process that died between the two steps of a rewrite leaves the backup one
// document behind, and so does a backup step that found the disk full.
// Bringing it up to date at opening means the next damaged data file falls
// back to what this run started with, not to something older. Under the data
// file's lock, and only while the data file still holds what was read:
// another process that has rewritten it since wrote its backup in the same
// locked step.
void SettingsFiles::refreshBackup(const std::string& expected) {
    std::string error;
    const bool done = dataFile_.whileLocked(
        [&](std::string& stepError) {
            std::string current;
            if (!dataFile_.readLocked(current, stepError)) {
                return false;
            }
            if (current != knownBytes_) {
                return true;
            }
            std::string bytes;
            std::string ignored;
            if (platform_file::readWholeFile(utf8Path(backupPath_), bytes, ignored) ==
                    platform_file::ReadStatus::ok &&
                bytes == expected) {
                return true;
            }
            writeBackup(expected);
            return true;
        },
        error);
    if (!done && !backupFailureReported_) {
        qWarning().noquote() << "Settings backup not written:" << text(error);
        backupFailureReported_ = true;
    }
}

bool SettingsFiles::writeBackup(const std::string& bytes) {
    std::string error;
    if (platform_file::replaceFileAtomically(utf8Path(backupPath_), bytes, error)) {
        backupFailureReported_ = false;
        return true;
    }
    if (!backupFailureReported_) {
        qWarning().noquote() << "Settings backup not written:" << text(error);
        backupFailureReported_ = true;
    }
    return false;
}

// Both steps under the data file's lock: a process opening the same folder
// meanwhile cannot mistake this rewrite's temporary files for leftovers, and
// the backup always ends as the copy of the data file it follows.
bool SettingsFiles::persist(const SettingsDocument& changes) {
    if (!dataFile_.isOpen()) {
        return false;
    }
    unsaved_.update(changes);
    document_.update(changes);
    bool dataWritten = false;
    std::string error;
    dataFile_.whileLocked(
        [&](std::string& stepError) {
            std::string current;
            if (dataFile_.readLocked(current, stepError) && current != knownBytes_) {
                // Another process (or a person) has stored something since
                // this one last looked: its keys stay, except those this
                // process changed. A file that holds no document is simply
                // replaced by this process's view.
                auto stored = decodeSettings(current);
                if (stored && stored->is_object()) {
                    document_ = SettingsDocument(std::move(*stored));
                    document_.update(unsaved_);
                }
            }
            std::string bytes = encodeSettings(document_.object());
            if (!dataFile_.replaceContentLocked(bytes, stepError)) {
                return false;
            }
            dataWritten = true;
            unsaved_ = SettingsDocument();
            writeBackup(bytes);
            knownBytes_ = std::move(bytes);
            return true;
        },
        error);
    if (dataWritten) {
        dataFailureReported_ = false;
    } else if (!dataFailureReported_) {
        // Once per run of failures: a full disk would otherwise say it at
        // every change. The changes stay in memory, and the next rewrite that
        // succeeds stores them.
        qWarning().noquote() << "Settings not written:" << text(error);
        dataFailureReported_ = true;
    }
    return dataWritten;
}

// Temporary files of rewrites cut short by a crash; they never hold the only
// copy of anything. Called under the data file's lock, which every rewrite
// holds while its temporary files exist, so what is found here belongs to no
// live process. The names are compared here, not by name filters: QDir turns
// a filter into a regular expression, whose per-thread JIT stack MinGW's
// runtime destroys after freeing it when this worker thread ends (a crash at
// the thread's exit, seen under Wine).
void SettingsFiles::removeStaleTemporaryFiles() const {
    QDir folder(folder_);
    const QString prefixes[] = {storeName_ + QStringLiteral(".gs.tmp-"),
                                storeName_ + QStringLiteral(".bak.tmp-")};
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden)) {
        for (const QString& prefix : prefixes) {
            if (name.startsWith(prefix)) {
                QFile::remove(folder.filePath(name));
                break;
            }
        }
    }
}

}  // namespace numbrix

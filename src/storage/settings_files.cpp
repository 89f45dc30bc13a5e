// SPDX-License-Identifier: MIT
#include "storage/settings_files.h"

#include "storage/settings_codec.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include <optional>

namespace numbrix {
namespace {

constexpr const char* kCorruptedBox = "Corrupted box, recovering backup file";
constexpr const char* kCannotRecover = "Can not recover Corrupted box";

std::string utf8Path(const QString& path) {
    return path.toUtf8().toStdString();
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
    LoadOutcome outcome;
    if (folder_.isEmpty()) {
        warnInMemoryOnly(QStringLiteral("the Documents folder was not found"));
        return outcome;
    }
    if (!QDir().mkpath(folder_)) {
        warnInMemoryOnly(QStringLiteral("cannot create the folder ") + folder_);
        return outcome;
    }
    std::string error;
    if (!dataFile_.open(utf8Path(dataPath_), error)) {
        warnInMemoryOnly(dataPath_ + QStringLiteral(": ") + QString::fromStdString(error));
        return outcome;
    }
    outcome.persistent = true;
    {
        std::string ignored;  // leftovers are removed again at the next opening
        dataFile_.whileLocked(
            [this](std::string&) {
                removeStaleTemporaryFiles();
                return true;
            },
            ignored);
    }

    std::string bytes;
    const bool readable = dataFile_.readAll(bytes, error);
    if (readable && bytes.empty()) {
        // An empty data file is a first start, unless the backup holds a
        // document: then the process died while the data file was being
        // rewritten, and the backup is the copy to keep.
        auto backup = readBackupObject(utf8Path(backupPath_));
        if (backup && !backup->empty()) {
            qWarning().noquote() << kCorruptedBox;
            outcome.document = SettingsDocument(std::move(*backup));
        }
        outcome.needsRepair = true;
        return outcome;
    }
    auto value = readable ? decodeSettings(bytes) : std::nullopt;
    if (value && value->is_object()) {
        outcome.document = SettingsDocument(std::move(*value));
        refreshBackup(encodeSettings(outcome.document.object()));
        return outcome;
    }
    qWarning().noquote() << kCorruptedBox;
    outcome.document = recoverFromBackup();
    outcome.needsRepair = true;
    return outcome;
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
// document behind. Bringing it up to date at opening means the next torn
// rewrite falls back to what this run started with, not to something older.
// Under the data file's lock, and only while the data file still holds what
// was read: another process that has rewritten it since wrote its backup in
// the same locked step.
void SettingsFiles::refreshBackup(const std::string& expected) {
    std::string error;
    const bool done = dataFile_.whileLocked(
        [&](std::string& stepError) {
            std::string current;
            if (!dataFile_.readLocked(current, stepError)) {
                return false;
            }
            if (decodeSettings(current) != decodeSettings(expected)) {
                return true;
            }
            std::string bytes;
            std::string ignored;
            if (platform_file::readWholeFile(utf8Path(backupPath_), bytes, ignored) ==
                    platform_file::ReadStatus::ok &&
                bytes == expected) {
                return true;
            }
            return platform_file::replaceFileAtomically(utf8Path(backupPath_), expected, stepError);
        },
        error);
    if (!done) {
        qWarning().noquote() << "Settings backup not written:" << QString::fromStdString(error);
    }
}

// Both steps under the data file's lock: a process opening the same folder
// meanwhile cannot mistake this backup step's temporary file for a leftover,
// and the backup always ends as the copy of the data file it follows.
bool SettingsFiles::persist(const std::string& bytes) {
    if (!dataFile_.isOpen()) {
        return false;
    }
    bool dataWritten = false;
    std::string error;
    dataFile_.whileLocked(
        [&](std::string& stepError) {
            if (!dataFile_.replaceContentLocked(bytes, stepError)) {
                return false;
            }
            dataWritten = true;
            if (!platform_file::replaceFileAtomically(utf8Path(backupPath_), bytes, stepError)) {
                qWarning().noquote()
                    << "Settings backup not written:" << QString::fromStdString(stepError);
            }
            return true;
        },
        error);
    if (!dataWritten) {
        qWarning().noquote() << "Settings not written:" << QString::fromStdString(error);
    }
    return dataWritten;
}

// Temporary files of backup steps cut short by a crash; they never hold the
// only copy of anything. Called under the data file's lock, which every
// backup step holds while its temporary file exists, so what is found here
// belongs to no live process. The names are compared here, not by a name
// filter: QDir turns a filter into a regular expression, whose per-thread JIT
// stack MinGW's runtime destroys after freeing it when this worker thread
// ends (a crash at the thread's exit, seen under Wine).
void SettingsFiles::removeStaleTemporaryFiles() const {
    QDir folder(folder_);
    const QString prefix = storeName_ + QStringLiteral(".bak.tmp-");
    const auto names = folder.entryList(QDir::Files);
    for (const QString& name : names) {
        if (name.startsWith(prefix)) {
            QFile::remove(folder.filePath(name));
        }
    }
}

}  // namespace numbrix

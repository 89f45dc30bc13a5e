// SPDX-License-Identifier: MIT
// The settings files. The input is the data file's bytes, then, after a NUL
// byte (which no JSON text holds), the backup's; without one there is no
// backup file. Checked: whatever the codec accepts is nested no deeper than
// its limit and reads back the same from its encoding; opening a folder that
// holds the files gives an object, a repair leaves that object in both files,
// and opening again gives it back without a repair.
#include "storage/settings_codec.h"
#include "storage/settings_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using numbrix::decodeSettings;
using numbrix::encodeSettings;
using Json = nlohmann::ordered_json;

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// The deepest nesting of `value`, counted without recursion.
int depthOf(const Json& value) {
    int deepest = 0;
    std::vector<std::pair<const Json*, int>> pending{{&value, 1}};
    while (!pending.empty()) {
        const auto [json, depth] = pending.back();
        pending.pop_back();
        if (!json->is_structured()) {
            continue;
        }
        deepest = std::max(deepest, depth);
        for (const Json& child : *json) {
            pending.emplace_back(&child, depth + 1);
        }
    }
    return deepest;
}

void checkCodec(std::string_view bytes) {
    const auto value = decodeSettings(bytes);
    if (!value) {
        return;
    }
    check(depthOf(*value) <= numbrix::kMaxSettingsNesting);
    const std::string encoded = encodeSettings(*value);
    const auto again = decodeSettings(encoded);
    check(again.has_value() && *again == *value);
    check(encodeSettings(*again) == encoded);
}

void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// One folder for the whole run, in memory where the system offers it.
const QString& folder() {
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/numbrix-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/numbrix-fuzz-XXXXXX"));
    static const QString path = dir.path();
    check(dir.isValid());
    return path;
}

void putFile(const QString& path, std::string_view bytes) {
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes.data(), static_cast<qint64>(bytes.size())) ==
          static_cast<qint64>(bytes.size()));
}

std::string fileBytes(const QString& path) {
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll().toStdString();
}

void checkOpening(std::string_view data, const std::string_view* backup) {
    QDir dir(folder());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        dir.remove(name);
    }
    const QString dataPath = dir.filePath(QStringLiteral("numbrix.gs"));
    const QString backupPath = dir.filePath(QStringLiteral("numbrix.bak"));
    putFile(dataPath, data);
    if (backup != nullptr) {
        putFile(backupPath, *backup);
    }

    std::string opened;
    {
        numbrix::SettingsFiles files(folder(), QStringLiteral("numbrix"));
        numbrix::LoadOutcome outcome = files.load();
        check(outcome.persistent);
        check(outcome.document.object().is_object());
        check(depthOf(outcome.document.object()) <= numbrix::kMaxSettingsNesting);
        opened = encodeSettings(outcome.document.object());
        if (outcome.needsRepair) {
            check(files.persist(numbrix::SettingsDocument()));
            check(fileBytes(dataPath) == opened);
        } else {
            check(fileBytes(dataPath) == data);
        }
        check(fileBytes(backupPath) == opened);
    }
    numbrix::SettingsFiles again(folder(), QStringLiteral("numbrix"));
    const numbrix::LoadOutcome reopened = again.load();
    check(!reopened.needsRepair);
    check(encodeSettings(reopened.document.object()) == opened);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const bool installed = (qInstallMessageHandler(quiet), true);
    (void)installed;
    const std::string_view input(reinterpret_cast<const char*>(bytes), size);
    const auto separator = input.find('\0');
    const std::string_view data = input.substr(0, separator);
    checkCodec(data);
    if (separator == std::string_view::npos) {
        checkOpening(data, nullptr);
    } else {
        const std::string_view backup = input.substr(separator + 1);
        checkCodec(backup);
        checkOpening(data, &backup);
    }
    return 0;
}

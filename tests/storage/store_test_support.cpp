// SPDX-License-Identifier: MIT
#include "store_test_support.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <mutex>

#ifdef __linux__
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#endif

namespace numbrix::test {
namespace {

// A standard mutex: the store's worker logs too, and ThreadSanitizer sees
// these locks (an uninstrumented Qt's own it cannot).
std::mutex logMutex;
QStringList capturedLines;
QtMessageHandler previousHandler = nullptr;

// Runs on whichever thread logs. The lock covers the list only and is released before the message
// is passed on, so the previous handler never runs under it.
void captureMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg || type == QtInfoMsg || type == QtCriticalMsg) {
        std::lock_guard lock(logMutex);
        capturedLines.append(text);
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, text);
    }
}

}  // namespace

std::optional<std::string> readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // An empty file gives an empty string; only a file that cannot be opened gives nullopt.
    return file.readAll().toStdString();
}

void writeBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes.data(), static_cast<qint64>(bytes.size())),
              static_cast<qint64>(bytes.size()));
}

std::unique_ptr<SettingsStore> openedStore(const QString& folder) {
    auto store = std::make_unique<SettingsStore>(folder);
    store->open();
    // An EXPECT, since ASSERT cannot be used in a function that returns a value: after a timeout
    // the caller still gets the store, in a test already marked as failed.
    EXPECT_TRUE(store->waitUntilOpen(10000));
    return store;
}

void settle(SettingsStore& store) {
    // The events come first: the rewrite is posted as one, and flush() then waits for what it
    // started.
    QCoreApplication::processEvents();
    store.flush();
}

// 65536 bytes become the mount option "size=65536". The text stays in a member because the
// read-only remount passes it again.
ScopedTmpfs::ScopedTmpfs(std::size_t bytes) : options_("size=" + std::to_string(bytes)) {
#ifdef __linux__
    if (!folder_.isValid()) {
        reason_ = QStringLiteral("no temporary folder");
        return;
    }
    if (::mount("tmpfs", folder_.path().toUtf8().constData(), "tmpfs", 0, options_.c_str()) != 0) {
        reason_ =
            QStringLiteral("cannot mount a tmpfs: ") + QString::fromUtf8(std::strerror(errno));
        return;
    }
    mounted_ = true;
#else
    reason_ = QStringLiteral("mounting is for Linux only");
#endif
}

ScopedTmpfs::~ScopedTmpfs() {
#ifdef __linux__
    // MNT_DETACH takes the mount off the folder even while files on it are open. This body runs
    // before `folder_` is destroyed, so the temporary folder is removed after the mount is gone.
    if (mounted_) {
        ::umount2(folder_.path().toUtf8().constData(), MNT_DETACH);
    }
#endif
}

bool ScopedTmpfs::remountReadOnly() {
#ifdef __linux__
    return mounted_ && ::mount("tmpfs", folder_.path().toUtf8().constData(), "tmpfs",
                               MS_REMOUNT | MS_RDONLY, options_.c_str()) == 0;
#else
    return false;
#endif
}

LogCapture::LogCapture() {
    // One capture at a time: the lines and the previous handler belong to the whole file, and a
    // second capture would save captureMessage as its own previous handler.
    std::lock_guard lock(logMutex);
    capturedLines.clear();
    previousHandler = qInstallMessageHandler(captureMessage);
}

LogCapture::~LogCapture() {
    qInstallMessageHandler(previousHandler);
}

QStringList LogCapture::lines() const {
    // The copy is made under the lock, as another thread may be appending a line.
    std::lock_guard lock(logMutex);
    return capturedLines;
}

}  // namespace numbrix::test

// SPDX-License-Identifier: MIT
#pragma once

#include "storage/key_value_store.h"
#include "storage/serial_worker.h"
#include "storage/settings_document.h"
#include "storage/settings_files.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace numbrix {

// The persistent key-value store: one JSON document held in memory and
// mirrored into "<name>.gs" and its backup "<name>.bak" in the Documents
// folder. Several processes may use the same folder at once: each stores the
// keys it changes and keeps those the others stored. All calls come from the
// thread that owns the object (the UI thread); file work runs one job at a
// time on a worker thread, which hands its results over under locks and wakes
// the owning thread with a queued call to deliverResults().
class SettingsStore : public QObject, public KeyValueStore {
    Q_OBJECT

public:
    explicit SettingsStore(const QString& documentsDir,
                           const QString& storeName = QStringLiteral("numbrix"),
                           QObject* parent = nullptr);
    // Completes every pending rewrite first.
    ~SettingsStore() override;

    // The one store of the process, in NUMBRIX_DOCUMENTS_DIR when that is set
    // and not empty, otherwise in the user's Documents folder. Never destroyed.
    static SettingsStore& instance();
    static QString defaultDocumentsDir();

    // Loads (or creates) the files off the calling thread and emits opened().
    // Only the first call does anything.
    void open();
    bool isOpen() const { return state_ == State::open; }
    // For tools and tests: blocks until open() has completed (timeoutMs < 0
    // waits without limit). False when open() was never called or time ran out.
    bool waitUntilOpen(int timeoutMs = -1);

    std::optional<QString> read(const QString& key) const override;
    void write(const QString& key, const QString& text) override;

    // Runs a pending rewrite now and returns once every rewrite, backup step
    // included, is on disk. Called before the process ends.
    void flush();

    // False when the folder or the data file was out of reach or could not be
    // written at opening: changes then live in memory only.
    bool isPersistent() const { return persistent_; }
    // Rewrites of the files carried out so far (the repair at opening included).
    int rewriteCount() const { return rewrites_.load(); }
    QString dataFilePath() const;
    QString backupFilePath() const;

signals:
    void opened();
    // A rewrite job finished; `ok` is false when the data file was not written.
    void rewriteFinished(bool ok);

private:
    enum class State { notOpened, opening, open };

    // On the owning thread: takes over what the worker has finished.
    Q_INVOKABLE void deliverResults();
    void wakeOwner();
    void finishOpen();
    void requestRewrite();
    void startRewrite();
    void runRewriteJob();

    State state_ = State::notOpened;
    bool persistent_ = false;
    bool rewriteRequested_ = false;
    // Before opening completes this holds only the keys written so far, which
    // are then laid over the loaded document.
    SettingsDocument document_;
    // Keys written since the last rewrite was handed to the worker, with
    // their values: a rewrite stores only what this process changed.
    SettingsDocument unsent_;

    std::unique_ptr<SettingsFiles> files_;  // used on the worker only
    // Handed over by the opening job.
    std::mutex loadMutex_;
    std::condition_variable loadDone_;
    std::optional<LoadOutcome> loaded_;

    // The changes the next rewrite job will store. A job that has not started
    // yet takes every change handed over until it does, so a busy disk never
    // builds a backlog of jobs.
    std::mutex pendingMutex_;
    SettingsDocument pendingChanges_;
    bool jobQueued_ = false;

    // Results of finished rewrite jobs, oldest first, not yet reported.
    std::mutex resultsMutex_;
    std::vector<bool> finishedRewrites_;

    std::atomic<int> rewrites_{0};
    SerialWorker worker_;  // last: it ends (finishing its jobs) before the rest
};

}  // namespace numbrix

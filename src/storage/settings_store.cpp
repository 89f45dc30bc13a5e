// SPDX-License-Identifier: MIT
#include "storage/settings_store.h"

#include <QStandardPaths>
#include <QtGlobal>

#include <chrono>
#include <utility>

namespace numbrix {

SettingsStore::SettingsStore(const QString& documentsDir, const QString& storeName, QObject* parent)
    : QObject(parent), files_(std::make_unique<SettingsFiles>(documentsDir, storeName)) {}

SettingsStore::~SettingsStore() {
    flush();
}

SettingsStore& SettingsStore::instance() {
    // Deliberately never destroyed: it must outlive every controller, and the
    // program flushes it itself before leaving.
    static SettingsStore* const store = new SettingsStore(defaultDocumentsDir());
    return *store;
}

QString SettingsStore::defaultDocumentsDir() {
    const QString fromEnvironment = qEnvironmentVariable("NUMBRIX_DOCUMENTS_DIR");
    if (!fromEnvironment.isEmpty()) {
        return fromEnvironment;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString SettingsStore::dataFilePath() const {
    return files_->dataFilePath();
}

QString SettingsStore::backupFilePath() const {
    return files_->backupFilePath();
}

void SettingsStore::open() {
    if (state_ != State::notOpened) {
        return;
    }
    state_ = State::opening;
    // One worker keeps the jobs in order and never lets two touch the files
    // at the same time.
    worker_.post([this] {
        LoadOutcome outcome = files_->load();
        if (outcome.persistent && outcome.needsRepair && files_->persist(SettingsDocument())) {
            ++rewrites_;
        }
        {
            std::lock_guard lock(loadMutex_);
            loaded_ = std::move(outcome);
        }
        loadDone_.notify_all();
        wakeOwner();
    });
}

void SettingsStore::wakeOwner() {
    // Named, not a functor: the call event is then made and freed inside Qt,
    // and the results travel under this class's own locks. The event is
    // posted under resultsMutex_, which deliverResults() takes before Qt frees
    // the event on the owning thread: ThreadSanitizer cannot see the locks of
    // Qt's event queue, and this orders the worker's allocation before the
    // owner's release where it can see it.
    std::lock_guard lock(resultsMutex_);
    QMetaObject::invokeMethod(this, "deliverResults", Qt::QueuedConnection);
}

void SettingsStore::deliverResults() {
    finishOpen();
    std::vector<bool> finished;
    {
        std::lock_guard lock(resultsMutex_);
        finished.swap(finishedRewrites_);
    }
    for (const bool ok : finished) {
        emit rewriteFinished(ok);
    }
}

bool SettingsStore::waitUntilOpen(int timeoutMs) {
    if (state_ == State::open) {
        return true;
    }
    if (state_ == State::notOpened) {
        return false;
    }
    {
        std::unique_lock lock(loadMutex_);
        const auto loaded = [this] { return loaded_.has_value(); };
        if (timeoutMs < 0) {
            loadDone_.wait(lock, loaded);
        } else if (!loadDone_.wait_for(lock, std::chrono::milliseconds(timeoutMs), loaded)) {
            return false;
        }
    }
    finishOpen();
    return true;
}

void SettingsStore::finishOpen() {
    if (state_ != State::opening) {
        return;  // already finished by waitUntilOpen()
    }
    LoadOutcome outcome;
    {
        std::lock_guard lock(loadMutex_);
        if (!loaded_) {
            return;  // the opening job is still running
        }
        outcome = std::move(*loaded_);
        loaded_.reset();
    }
    persistent_ = outcome.persistent;
    const SettingsDocument early = std::exchange(document_, std::move(outcome.document));
    document_.update(early);
    state_ = State::open;
    if (!persistent_) {
        unsent_ = SettingsDocument();
    } else if (unsent_.size() > 0) {
        requestRewrite();
    }
    emit opened();
}

std::optional<QString> SettingsStore::read(const QString& key) const {
    const auto* value = document_.find(key.toStdString());
    if (value == nullptr || !value->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(value->get_ref<const std::string&>());
}

void SettingsStore::write(const QString& key, const QString& text) {
    const std::string name = key.toStdString();
    const std::string value = text.toStdString();
    document_.set(name, value);
    if (state_ == State::open && !persistent_) {
        return;  // nothing will ever be written
    }
    unsent_.set(name, value);
    // Before opening completes nothing may reach the disk: the keys written so
    // far go out with the first rewrite after it.
    if (state_ == State::open) {
        requestRewrite();
    }
}

void SettingsStore::requestRewrite() {
    if (!persistent_ || rewriteRequested_) {
        return;
    }
    rewriteRequested_ = true;
    // Runs once the current event has been handled, so every write made while
    // handling it shares this one rewrite.
    QMetaObject::invokeMethod(this, &SettingsStore::startRewrite, Qt::QueuedConnection);
}

void SettingsStore::startRewrite() {
    if (!rewriteRequested_) {
        return;  // flush() already started it
    }
    rewriteRequested_ = false;
    // The changes move over here, on the owning thread, so that the worker
    // never reads what later writes are changing.
    const SettingsDocument changes = std::exchange(unsent_, SettingsDocument());
    {
        std::lock_guard lock(pendingMutex_);
        pendingChanges_.update(changes);
        if (jobQueued_) {
            return;
        }
        jobQueued_ = true;
    }
    worker_.post([this] { runRewriteJob(); });
}

void SettingsStore::runRewriteJob() {
    SettingsDocument changes;
    {
        std::lock_guard lock(pendingMutex_);
        changes = std::exchange(pendingChanges_, SettingsDocument());
        jobQueued_ = false;
    }
    const bool ok = files_->persist(changes);
    if (ok) {
        ++rewrites_;
    }
    {
        std::lock_guard lock(resultsMutex_);
        finishedRewrites_.push_back(ok);
    }
    wakeOwner();
}

void SettingsStore::flush() {
    if (state_ == State::opening) {
        waitUntilOpen();
    }
    startRewrite();
    worker_.waitUntilIdle();
}

}  // namespace numbrix

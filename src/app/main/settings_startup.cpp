// SPDX-License-Identifier: MIT
#include "app/main/settings_startup.h"

#include <QTimer>

#include "app/core/settings_access.h"
#include "storage/settings_store.h"

namespace numbrix {
namespace {

// Stays false until install() has run, which makes flushSettingsStore() a no-op if the window
// closes earlier.
bool storeInstalled = false;

void install(SettingsStore& store) {
    setSettingsStore(&store);
    storeInstalled = true;
}

}  // namespace

void openSettingsStore(std::function<void()> opened) {
    SettingsStore& store = SettingsStore::instance();
    if (store.isOpen()) {
        install(store);
        // Queued, so `opened` runs from the event loop after this function has returned.
        QTimer::singleShot(0, &store, [opened = std::move(opened)] { opened(); });
        return;
    }
    // Connected before open(), so a signal emitted during that call is not missed; single-shot, so
    // `opened` runs once.
    QObject::connect(
        &store, &SettingsStore::opened, &store,
        [&store, opened = std::move(opened)] {
            install(store);
            opened();
        },
        Qt::SingleShotConnection);
    store.open();
}

void flushSettingsStore() {
    if (storeInstalled) {
        SettingsStore::instance().flush();
    }
}

}  // namespace numbrix

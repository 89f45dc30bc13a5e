// SPDX-License-Identifier: MIT
#include "host/app_library.h"

#include <QDir>

namespace numbrix::host {

// Loads the library data/app beside the executable and looks up its entry symbol. A failure of
// either step returns nullptr and keeps Qt's message in error_.
AppLibrary::AppLibrary(const QString& executableDir)
    : library_(QDir(executableDir).filePath(QStringLiteral("data/app"))) {}

AppEntryFunction AppLibrary::load() {
    if (!library_.load()) {
        error_ = library_.errorString();
        return nullptr;
    }
    auto entry = reinterpret_cast<AppEntryFunction>(library_.resolve(kAppEntrySymbol));
    if (entry == nullptr) {
        error_ = library_.errorString();
    }
    return entry;
}

}  // namespace numbrix::host

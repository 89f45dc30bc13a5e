// SPDX-License-Identifier: MIT
#pragma once

#include <QLibrary>
#include <QString>

#include "app/main/app_entry.h"

namespace numbrix::host {

// The application library in the "data" folder beside the executable. It is
// never unloaded: objects it created live until the process ends.
class AppLibrary {
public:
    explicit AppLibrary(const QString& executableDir);

    // The entry function, or nullptr with errorString() set.
    AppEntryFunction load();
    QString errorString() const { return error_; }

private:
    QLibrary library_;
    QString error_;
};

}  // namespace numbrix::host

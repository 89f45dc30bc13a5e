// SPDX-License-Identifier: MIT
#include "host/web_engine_sandbox.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace numbrix::host {

// Sets the variable only for effective user id 0 and only when it is absent: a value already
// there, even an empty one, stays.
void allowWebEngineWithoutSandboxForRoot() {
#ifdef Q_OS_UNIX
    constexpr const char* kDisableSandbox = "QTWEBENGINE_DISABLE_SANDBOX";
    if (geteuid() == 0 && !qEnvironmentVariableIsSet(kDisableSandbox)) {
        qputenv(kDisableSandbox, QByteArrayLiteral("1"));
    }
#endif
}

}  // namespace numbrix::host

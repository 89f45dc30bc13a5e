// SPDX-License-Identifier: MIT
#include "host/web_engine_sandbox.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace numbrix::host {
namespace {

constexpr const char* kDisableSandbox = "QTWEBENGINE_DISABLE_SANDBOX";

}  // namespace

void allowWebEngineWithoutSandboxForRoot() {
#ifdef Q_OS_UNIX
    if (geteuid() == 0 && !qEnvironmentVariableIsSet(kDisableSandbox)) {
        qputenv(kDisableSandbox, QByteArrayLiteral("1"));
    }
#endif
}

}  // namespace numbrix::host

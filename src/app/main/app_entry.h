// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

class QQmlEngine;
class QQuickWindow;

namespace numbrix {
struct HostServices;
}

#if defined(NUMBRIX_APP_LIBRARY)
#define NUMBRIX_APP_EXPORT Q_DECL_EXPORT
#else
#define NUMBRIX_APP_EXPORT Q_DECL_IMPORT
#endif

// The application's entry point, the one function the host resolves in the
// app library. `argv` holds the command-line arguments after the program
// name, as UTF-8 texts. Returns 0 once start-up has begun; start-up then goes
// on in the event loop and ends with WindowControl::revealWindow (or
// startupFailed). A nonzero result means the host must end the process.
extern "C" NUMBRIX_APP_EXPORT int numbrixAppEntry(const numbrix::HostServices* services,
                                                  QQmlEngine* engine, QQuickWindow* window,
                                                  int argc, const char* const* argv);

namespace numbrix {

inline constexpr const char* kAppEntrySymbol = "numbrixAppEntry";
using AppEntryFunction = int (*)(const HostServices*, QQmlEngine*, QQuickWindow*, int,
                                 const char* const*);

}  // namespace numbrix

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
// name, as UTF-8 texts; `--show=QUERY` (showArgument) opens QUERY's answer,
// and arguments the application does not know are ignored. Returns 0 once
// start-up has begun; start-up then goes on in the event loop and ends with
// WindowControl::revealWindow (or startupFailed). A nonzero result means the host must end the
// process.
extern "C" NUMBRIX_APP_EXPORT int numbrixAppEntry(const numbrix::HostServices* services,
                                                  QQmlEngine* engine, QQuickWindow* window,
                                                  int argc, const char* const* argv);

namespace numbrix {

inline constexpr const char* kAppEntrySymbol = "numbrixAppEntry";

// `--show=QUERY`: open the calculation or conversion QUERY, as the desktop's
// search does when one of its answers is chosen. One argument, so that a
// query starting with "-" is never read as an option.
inline constexpr char kShowOption[] = "--show=";

// The query of the last `--show=` among the arguments, or null. The host
// reads it too: a second start hands it to the program already running.
inline const char* showArgument(int argc, const char* const* argv) {
    const char* query = nullptr;
    for (int i = 0; i < argc; ++i) {
        const char* argument = argv[i];
        if (argument == nullptr) {
            continue;
        }
        const char* option = kShowOption;
        while (*option != '\0' && *argument == *option) {
            ++argument;
            ++option;
        }
        if (*option == '\0') {
            query = argument;
        }
    }
    return query;
}

using AppEntryFunction = int (*)(const HostServices*, QQmlEngine*, QQuickWindow*, int,
                                 const char* const*);

}  // namespace numbrix

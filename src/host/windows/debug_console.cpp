// SPDX-License-Identifier: MIT
#include "host/windows/debug_console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

namespace numbrix::windows {
namespace {

// Some C runtimes report success while leaving the stream without a
// descriptor, so the descriptor is checked as well.
bool reopenOnConsole(FILE* stream) {
    FILE* reopened = nullptr;
    return ::freopen_s(&reopened, "CONOUT$", "w", stream) == 0 && reopened != nullptr &&
           ::_fileno(stream) >= 0;
}

// The fallback when a stream cannot be reopened: share standard output's
// descriptor. A GUI program's standard output may have none (-2), and handing
// that to _dup2 would make the C runtime end the program.
void shareStandardOutput(int fd) {
    const int out = ::_fileno(stdout);
    if (out >= 0 && out != fd) {
        ::_dup2(out, fd);
    }
}

// A GUI program starts with standard streams that lead nowhere unless its
// parent redirected them. Only those are pointed at the console, so output
// redirected to a file or a pipe stays where the parent sent it.
bool leadsNowhere(FILE* stream) {
    const int fd = ::_fileno(stream);
    if (fd < 0) {
        return true;
    }
    const intptr_t handle = ::_get_osfhandle(fd);
    return handle == -1 || handle == -2;  // invalid, or no handle behind the stream
}

}  // namespace

void attachDebugConsole() {
    if (!::AllocConsole()) {
        return;
    }
    if (!reopenOnConsole(stdout)) {
        shareStandardOutput(1);
    }
    if (!reopenOnConsole(stderr)) {
        shareStandardOutput(2);
    }
    std::ios::sync_with_stdio();
}

void attachStartupConsole() {
    if (::AttachConsole(ATTACH_PARENT_PROCESS)) {
        bool reopened = false;
        for (FILE* stream : {stdout, stderr}) {
            if (leadsNowhere(stream)) {
                reopened = reopenOnConsole(stream) || reopened;
            }
        }
        if (reopened) {
            std::ios::sync_with_stdio();
        }
        return;
    }
    if (::IsDebuggerPresent()) {
        attachDebugConsole();
    }
}

}  // namespace numbrix::windows

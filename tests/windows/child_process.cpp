// SPDX-License-Identifier: MIT
#include "child_process.h"

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "host/windows/command_line.h"
#include "host/windows/console_close_requests.h"
#include "host/windows/debug_console.h"

namespace numbrix::windows::testing {
namespace {

std::wstring selfPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A path that does not fit is cut and the buffer size is returned, so only a smaller
        // number means the path is whole. Otherwise the buffer doubles, from 260 to 520 characters
        // and so on.
        if (n < path.size()) {
            path.resize(n);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

std::string readToEnd(HANDLE pipe) {
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    // ReadFile fails once the last write handle of the pipe is closed, and that is the normal end
    // here. While some process still holds one, the call blocks.
    while (::ReadFile(pipe, chunk, sizeof(chunk), &got, nullptr) && got > 0) {
        bytes.append(chunk, got);
    }
    return bytes;
}

// Answers the debug events of a child started under this process as its
// debugger, until the child ends.
void debugUntilExit() {
    DEBUG_EVENT event{};
    while (::WaitForDebugEvent(&event, INFINITE)) {
        DWORD status = DBG_CONTINUE;
        // A debugged process reports a breakpoint during start-up, which is simply continued.
        // Other exceptions go back to the child's own handlers, as they would without a debugger.
        if (event.dwDebugEventCode == EXCEPTION_DEBUG_EVENT &&
            event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT) {
            status = DBG_EXCEPTION_NOT_HANDLED;
        }
        // The file handles in the process-creation and DLL-load events belong to the debugger,
        // which has to close them. The process and thread handles in the events are closed by the
        // system.
        if (event.dwDebugEventCode == CREATE_PROCESS_DEBUG_EVENT &&
            event.u.CreateProcessInfo.hFile != nullptr) {
            ::CloseHandle(event.u.CreateProcessInfo.hFile);
        }
        if (event.dwDebugEventCode == LOAD_DLL_DEBUG_EVENT && event.u.LoadDll.hFile != nullptr) {
            ::CloseHandle(event.u.LoadDll.hFile);
        }
        // The exit event has to be continued as well, because the child does not finish ending
        // before that and runSelf waits for it afterwards.
        const bool done = event.dwDebugEventCode == EXIT_PROCESS_DEBUG_EVENT;
        ::ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
        if (done) {
            return;
        }
    }
}

// CONOUT$ can be opened only by a process attached to a console, and it ignores redirection, so
// this answers for the console and not for the standard handles.
bool hasConsole() {
    const HANDLE out =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(out);
    return true;
}

// Everything the console's screen buffer shows, as UTF-16.
std::wstring consoleText() {
    const HANDLE out =
        ::CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      nullptr, OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) {
        return {};
    }
    CONSOLE_SCREEN_BUFFER_INFO info{};
    std::wstring text;
    if (::GetConsoleScreenBufferInfo(out, &info)) {
        // The size is that of the whole buffer, including what has scrolled out of the visible
        // part; 80 columns by 25 rows give 2000 characters. Rows follow one another without line
        // breaks, so a marker wrapped at the edge is still found.
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwSize.Y);
        text.assign(cells, L' ');
        DWORD read = 0;
        ::ReadConsoleOutputCharacterW(out, text.data(), cells, COORD{0, 0}, &read);
        text.resize(read);
    }
    ::CloseHandle(out);
    return text;
}

// Writes one marker through each standard stream and checks that both
// reached the console's screen.
DWORD streamsReachConsole() {
    std::fputs("numbrix-out-marker\n", stdout);
    std::fflush(stdout);
    std::fputs("numbrix-err-marker\n", stderr);
    std::fflush(stderr);
    // Read only after both streams are flushed, since buffered text would not be on the screen
    // yet. If both markers are missing, the code for standard output is returned.
    const std::wstring screen = consoleText();
    if (screen.find(L"numbrix-out-marker") == std::wstring::npos) {
        return kStdoutNotOnConsole;
    }
    if (screen.find(L"numbrix-err-marker") == std::wstring::npos) {
        return kStderrNotOnConsole;
    }
    return 0;
}

// Binary mode keeps a newline inside an argument from becoming a carriage return and newline.
int printArguments() {
    ::_setmode(::_fileno(stdout), _O_BINARY);
    for (const std::string& argument : commandLineArguments()) {
        std::fwrite(argument.data(), 1, argument.size(), stdout);
        // An argument cannot contain a zero byte, so it marks the end even of empty arguments and
        // of those with spaces or newlines.
        std::fputc('\0', stdout);
    }
    std::fflush(stdout);
    return 0;
}

// Sends Ctrl+C to its own console before it has a handler, as during
// start-up, then sets one and waits for the held request.
DWORD ctrlCBeforeTheWindow() {
    // Has to exist before the event is sent, because the default answer to Ctrl+C is to end the
    // process.
    const ConsoleCloseRequests requests;
    // Group 0 means all processes sharing this console, so the child needs a console of its own or
    // the test program would get the event too.
    if (!::GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        return kCtrlEventNotSent;
    }
    ::Sleep(300);  // the console runs the event's routine on a thread of its own
    // A manual-reset event stays signalled, so it does not matter whether the handler runs before
    // the wait begins or during it.
    const HANDLE heard = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ConsoleCloseRequests::setHandler([heard] { ::SetEvent(heard); });
    const bool closeRequested = ::WaitForSingleObject(heard, 5000) == WAIT_OBJECT_0;
    // The handler holds the event's handle, so it is removed before the handle is closed.
    ConsoleCloseRequests::clearHandler();
    ::CloseHandle(heard);
    return closeRequested ? kCloseRequested : kCloseNotRequested;
}

}  // namespace

bool runningUnderWine() {
    // ntdll is loaded in every Windows process, and Wine's version of it exports this extra
    // function.
    const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

// Blocks until the child has ended. If the pipe or the process cannot be created, the exit code
// stays ~0u and the output empty.
ChildResult runSelf(const std::wstring& arguments, bool captureOutput, DWORD creationFlags) {
    ChildResult result;
    // The quotes keep a path with spaces together as the first argument. The string is not const
    // because CreateProcessW may write into the buffer.
    std::wstring commandLine = L"\"" + selfPath() + L"\" " + arguments;

    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (captureOutput) {
        // Both ends are created inheritable, but only the write end is meant for the child, so the
        // flag is taken off the read end again.
        SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
        if (!::CreatePipe(&readEnd, &writeEnd, &inheritable, 0)) {
            return result;
        }
        ::SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = writeEnd;
        // Error messages land in the same pipe, so `output` holds both streams.
        startup.hStdError = writeEnd;
        startup.hStdInput = nullptr;
    } else {
        // No standard handles at all, as a GUI program gets from Explorer.
        startup.dwFlags = STARTF_USESTDHANDLES;
    }
    PROCESS_INFORMATION process{};
    const BOOL started =
        ::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, captureOutput,
                         creationFlags, nullptr, nullptr, &startup, &process);
    // This process must give up its own write end, or readToEnd would wait forever for the pipe to
    // close.
    if (writeEnd != nullptr) {
        ::CloseHandle(writeEnd);
    }
    if (!started) {
        if (readEnd != nullptr) {
            ::CloseHandle(readEnd);
        }
        return result;
    }
    // The child stops at each debug event until it is answered, so this comes before the final
    // wait. Only the thread that started the child can receive its events.
    if ((creationFlags & DEBUG_ONLY_THIS_PROCESS) != 0) {
        debugUntilExit();
    }
    // Read before waiting for the exit: a child that fills the pipe stops until somebody reads,
    // and waiting first would hang both.
    if (readEnd != nullptr) {
        result.output = readToEnd(readEnd);
        ::CloseHandle(readEnd);
    }
    ::WaitForSingleObject(process.hProcess, INFINITE);
    ::GetExitCodeProcess(process.hProcess, &result.exitCode);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return result;
}

int runChildMode(int argc, char** argv) {
    if (argc < 2) {
        return -1;
    }
    const std::string_view mode = argv[1];
    if (mode == "--child-print-arguments") {
        return printArguments();
    }
    if (mode == "--child-debug-console") {
        attachDebugConsole();
        return static_cast<int>(hasConsole() ? streamsReachConsole() : kNoConsole);
    }
    if (mode == "--child-startup-console") {
        attachStartupConsole();
        if (!hasConsole()) {
            return static_cast<int>(kNoConsole);
        }
        const DWORD streams = streamsReachConsole();
        // Success is kConsole here and not 0, while a silent stream passes its own code on.
        return static_cast<int>(streams == 0 ? kConsole : streams);
    }
    if (mode == "--child-console-ctrl-c") {
        return static_cast<int>(ctrlCBeforeTheWindow());
    }
    if (mode == "--child-relay") {
        // Starts the next child from a process that itself has no console,
        // optionally as its debugger: argv[2] is "debug" or "plain".
        const bool debug = argc > 2 && std::string_view(argv[2]) == "debug";
        const DWORD flags = DETACHED_PROCESS | (debug ? DEBUG_ONLY_THIS_PROCESS : 0);
        // The inner child starts detached, so a console it reports was obtained by
        // attachStartupConsole. Its exit code is handed on, which lets the test see the result
        // through the relay.
        const ChildResult inner = runSelf(L"--child-startup-console", false, flags);
        return static_cast<int>(inner.exitCode);
    }
    return -1;
}

}  // namespace numbrix::windows::testing

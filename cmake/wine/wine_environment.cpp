// SPDX-License-Identifier: MIT
// Runs a Windows program under Wine with environment variables that Wine does
// not hand over from Linux: Wine drops every QT_* variable when it starts a
// program, so wine-run.sh passes each one as NUMBRIX_WINE_ENV_<name>, and this
// launcher sets <name> again before it starts the program with the rest of its
// own command line, unchanged. It waits and returns the program's exit code.
#include <windows.h>

#include <cwchar>
#include <string>
#include <vector>

namespace {

constexpr wchar_t kPrefix[] = L"NUMBRIX_WINE_ENV_";
constexpr size_t kPrefixLength = sizeof(kPrefix) / sizeof(kPrefix[0]) - 1;

// The variables to set, read before any is changed.
std::vector<std::pair<std::wstring, std::wstring>> handedOverVariables() {
    std::vector<std::pair<std::wstring, std::wstring>> variables;
    wchar_t* block = GetEnvironmentStringsW();
    if (block == nullptr) {
        return variables;
    }
    for (const wchar_t* entry = block; *entry != L'\0'; entry += std::wcslen(entry) + 1) {
        if (std::wcsncmp(entry, kPrefix, kPrefixLength) != 0) {
            continue;
        }
        const std::wstring rest(entry + kPrefixLength);
        const size_t equals = rest.find(L'=');
        if (equals != std::wstring::npos && equals > 0) {
            variables.emplace_back(rest.substr(0, equals), rest.substr(equals + 1));
        }
    }
    FreeEnvironmentStringsW(block);
    return variables;
}

// The command line after the launcher's own name, which Windows quotes when it
// holds a space; the program's name and its arguments stay as they were.
const wchar_t* commandAfterOwnName(const wchar_t* line) {
    if (*line == L'"') {
        ++line;
        while (*line != L'\0' && *line != L'"') {
            ++line;
        }
        if (*line == L'"') {
            ++line;
        }
    } else {
        while (*line != L'\0' && *line != L' ' && *line != L'\t') {
            ++line;
        }
    }
    while (*line == L' ' || *line == L'\t') {
        ++line;
    }
    return line;
}

}  // namespace

int wmain() {
    for (const auto& [name, value] : handedOverVariables()) {
        SetEnvironmentVariableW((std::wstring(kPrefix) + name).c_str(), nullptr);
        SetEnvironmentVariableW(name.c_str(), value.c_str());
    }
    std::wstring command(commandAfterOwnName(GetCommandLineW()));
    if (command.empty()) {
        std::fputws(L"wine_environment: no program to run\n", stderr);
        return 2;
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    // Inherited handles: the program writes to the same output as the launcher.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"wine_environment: cannot start %ls (error %lu)\n", command.c_str(),
                      GetLastError());
        return 2;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}

// SPDX-License-Identifier: MIT
#include "host/windows/command_line.h"

#include <windows.h>

#include <shellapi.h>

#include "host/windows/text_conversion.h"

namespace numbrix::windows {

// Splits the process's wide command line with the system's parser and converts the arguments to
// UTF-8.
std::vector<std::string> commandLineArguments() {
    return argumentsOfCommandLine(::GetCommandLineW());
}

std::vector<std::string> argumentsOfCommandLine(const wchar_t* commandLine) {
    int count = 0;
    wchar_t** argv = ::CommandLineToArgvW(commandLine, &count);
    if (argv == nullptr) {
        return {};
    }
    std::vector<std::string> arguments;
    // With a count of 0, count - 1 would turn into a huge size_t.
    if (count > 1) {
        arguments.reserve(static_cast<std::size_t>(count - 1));
    }
    // For "tool.exe a b" count is 3, and entries 1 and 2 are kept.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(utf16ToUtf8(argv[i]));
    }
    ::LocalFree(argv);
    return arguments;
}

}  // namespace numbrix::windows

// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace numbrix::windows {

// The arguments of this process after the program name, as UTF-8 texts in
// order, split from the wide command line the way Windows programs do.
std::vector<std::string> commandLineArguments();

// The same split for a given wide command line (its first entry is taken as
// the program name and dropped). An argument whose conversion fails stays in
// the list as an empty text, so positions never shift; a command line the
// system cannot split gives an empty list.
std::vector<std::string> argumentsOfCommandLine(const wchar_t* commandLine);

}  // namespace numbrix::windows

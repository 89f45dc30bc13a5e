// SPDX-License-Identifier: MIT
// Prints the memory Windows counts for a running program, found by its file
// name: its private bytes (PrivateUsage, the commit charge) and its working
// set, in KiB, as "private_kib working_set_kib".
// Usage: process_memory PROGRAM
#include <windows.h>

#include <psapi.h>
#include <tlhelp32.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t* argv[]) {
    if (argc != 2) {
        std::fputs("usage: process_memory PROGRAM\n", stderr);
        return 2;
    }
    const HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
        return 1;
    }
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    DWORD pid = 0;
    for (BOOL more = ::Process32FirstW(snapshot, &entry); more && pid == 0;
         more = ::Process32NextW(snapshot, &entry)) {
        if (::_wcsicmp(entry.szExeFile, argv[1]) == 0) {
            pid = entry.th32ProcessID;
        }
    }
    ::CloseHandle(snapshot);
    const HANDLE process =
        pid == 0 ? nullptr : ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    PROCESS_MEMORY_COUNTERS_EX counters{};
    counters.cb = sizeof(counters);
    if (process == nullptr ||
        !::GetProcessMemoryInfo(process, reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters),
                                sizeof(counters))) {
        std::fprintf(stderr, "process_memory: cannot read %ls\n", argv[1]);
        return 1;
    }
    ::CloseHandle(process);
    std::printf("%llu %llu\n", static_cast<unsigned long long>(counters.PrivateUsage / 1024),
                static_cast<unsigned long long>(counters.WorkingSetSize / 1024));
    return 0;
}

// SPDX-License-Identifier: MIT
#ifndef NOMINMAX
#define NOMINMAX  // keeps std::min usable with MSVC's windows.h
#endif
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "storage/platform_file.h"

namespace numbrix::platform_file {
namespace {

// Another process may hold the lock for its own short rewrite, and virus
// scanners open fresh files for a moment; waiting longer than this means
// something is stuck, and the caller reports a failure.
constexpr auto kPatience = std::chrono::seconds(2);
constexpr auto kRetryDelay = std::chrono::milliseconds(5);

// Win32 reads and writes take 32-bit counts.
constexpr std::size_t kMaxTransfer = 1u << 30;

std::string describe(const char* what, DWORD code) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof(digits), code).ptr;
    return std::string(what) + ": Windows error " + std::string(digits, end);
}

HANDLE asHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

// Paths arrive as UTF-8; Windows takes them as UTF-16, so names outside the
// ANSI code page (a Documents folder named in Greek, say) still work.
bool widePath(const std::string& path, std::wstring& wide, std::string& error) {
    if (path.empty() || path.size() > static_cast<std::size_t>(INT32_MAX)) {
        error = "path: empty or too long";
        return false;
    }
    const int size = static_cast<int>(path.size());
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, nullptr, 0);
    if (length <= 0) {
        error = "path: not valid UTF-8";
        return false;
    }
    wide.assign(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path.data(), size, wide.data(), length);
    if (wide.find(L'\0') != std::wstring::npos) {
        error = "path: contains a null character";
        return false;
    }
    return true;
}

// Runs `attempt` until it succeeds, fails for a reason other than `busy`, or
// the patience runs out. Returns the last error (0 on success).
template <typename Attempt, typename Busy>
DWORD retryWhileBusy(Attempt attempt, Busy busy) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (attempt()) {
            return 0;
        }
        const DWORD code = ::GetLastError();
        if (!busy(code) || std::chrono::steady_clock::now() >= deadline) {
            return code == 0 ? ERROR_GEN_FAILURE : code;
        }
        std::this_thread::sleep_for(kRetryDelay);
    }
}

// A lock over every byte the file has or may ever have.
bool lockWholeFile(HANDLE file, bool exclusive, std::string& error) {
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    const DWORD code = retryWhileBusy(
        [&] {
            OVERLAPPED whole{};
            return ::LockFileEx(file, flags, 0, MAXDWORD, MAXDWORD, &whole) != FALSE;
        },
        [](DWORD c) { return c == ERROR_LOCK_VIOLATION || c == ERROR_IO_PENDING; });
    if (code != 0) {
        error = describe("lock", code);
        return false;
    }
    return true;
}

// Releases the lock when the operation ends, whichever way it ends.
class LockGuard {
public:
    explicit LockGuard(HANDLE file) : file_(file) {}
    ~LockGuard() {
        OVERLAPPED whole{};
        ::UnlockFileEx(file_, 0, MAXDWORD, MAXDWORD, &whole);
    }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    HANDLE file_;
};

OVERLAPPED positionAt(std::uint64_t offset) {
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset & 0xFFFFFFFFu);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

bool readAllFrom(HANDLE file, std::string& bytes, std::string& error) {
    bytes.clear();
    std::vector<char> chunk(64 * 1024);
    std::uint64_t offset = 0;
    for (;;) {
        OVERLAPPED position = positionAt(offset);
        DWORD got = 0;
        if (!::ReadFile(file, chunk.data(), static_cast<DWORD>(chunk.size()), &got, &position)) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_HANDLE_EOF) {
                return true;
            }
            error = describe("read", code);
            return false;
        }
        if (got == 0) {
            return true;
        }
        bytes.append(chunk.data(), got);
        offset += got;
    }
}

bool writeAllAt(HANDLE file, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD want = static_cast<DWORD>(std::min(bytes.size() - done, kMaxTransfer));
        OVERLAPPED position = positionAt(done);
        DWORD put = 0;
        if (!::WriteFile(file, bytes.data() + done, want, &put, &position) || put == 0) {
            error = describe("write", ::GetLastError());
            return false;
        }
        done += put;
    }
    return true;
}

bool flush(HANDLE file, std::string& error) {
    if (!::FlushFileBuffers(file)) {
        error = describe("flush", ::GetLastError());
        return false;
    }
    return true;
}

bool truncateToZero(HANDLE file, std::string& error) {
    LARGE_INTEGER start{};
    if (!::SetFilePointerEx(file, start, nullptr, FILE_BEGIN) || !::SetEndOfFile(file)) {
        error = describe("truncate", ::GetLastError());
        return false;
    }
    return true;
}

// A name beside the target that no other writer in this or another process
// picks at the same moment.
std::wstring temporaryNameFor(const std::wstring& target) {
    static std::atomic<unsigned> counter{0};
    const unsigned long long parts[] = {::GetCurrentProcessId(), counter.fetch_add(1),
                                        ::GetTickCount64()};
    std::wstring name = target + L".tmp";
    for (unsigned long long part : parts) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof(digits), part, 16).ptr;
        name += L'-';
        name.append(digits, end);
    }
    return name;
}

}  // namespace

DataFile::~DataFile() {
    if (isOpen()) {
        ::CloseHandle(asHandle(handle_));
    }
}

bool DataFile::open(const std::string& path, std::string& error) {
    if (isOpen()) {
        error = "already open";
        return false;
    }
    std::wstring wide;
    if (!widePath(path, wide, error)) {
        return false;
    }
    // OPEN_ALWAYS creates a missing file and never shortens an existing one.
    // Other processes may open it too; the locks keep their rewrites apart.
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = describe("open", ::GetLastError());
        return false;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        error = "open: not a regular file";
        return false;
    }
    handle_ = reinterpret_cast<std::intptr_t>(file);
    return true;
}

bool DataFile::readAll(std::string& bytes, std::string& error) const {
    const HANDLE file = asHandle(handle_);
    if (!isOpen()) {
        error = "read: not open";
        return false;
    }
    if (!lockWholeFile(file, false, error)) {
        return false;
    }
    LockGuard unlock(file);
    return readAllFrom(file, bytes, error);
}

bool DataFile::replaceContent(std::string_view bytes, std::string& error) {
    return whileLocked([&](std::string& e) { return replaceContentLocked(bytes, e); }, error);
}

bool DataFile::whileLocked(const std::function<bool(std::string& error)>& steps,
                           std::string& error) {
    const HANDLE file = asHandle(handle_);
    if (!isOpen()) {
        error = "lock: not open";
        return false;
    }
    if (!lockWholeFile(file, true, error)) {
        return false;
    }
    LockGuard unlock(file);
    return steps(error);
}

bool DataFile::readLocked(std::string& bytes, std::string& error) const {
    return readAllFrom(asHandle(handle_), bytes, error);
}

bool DataFile::replaceContentLocked(std::string_view bytes, std::string& error) {
    const HANDLE file = asHandle(handle_);
    // Emptying first means a process killed part-way leaves a prefix of the
    // new text, which never parses as a document, instead of new bytes
    // followed by old ones, which sometimes would.
    return truncateToZero(file, error) && writeAllAt(file, bytes, error) && flush(file, error);
}

ReadStatus readWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    std::wstring wide;
    if (!widePath(path, wide, error)) {
        return ReadStatus::failed;
    }
    // Sharing delete access lets a concurrent atomic replace go ahead.
    const HANDLE file = ::CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_FILE_NOT_FOUND || code == ERROR_PATH_NOT_FOUND) {
            return ReadStatus::missing;
        }
        error = describe("open", code);
        return ReadStatus::failed;
    }
    const bool ok = readAllFrom(file, bytes, error);
    ::CloseHandle(file);
    return ok ? ReadStatus::ok : ReadStatus::failed;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::wstring target;
    if (!widePath(path, target, error)) {
        return false;
    }
    const std::wstring temporary = temporaryNameFor(target);
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = describe("create temporary file", ::GetLastError());
        return false;
    }
    bool ok = writeAllAt(file, bytes, error) && flush(file, error);
    ::CloseHandle(file);
    if (ok) {
        // A reader that opened the target without delete sharing (a virus
        // scanner, an editor) blocks the replace only for a moment.
        const DWORD code = retryWhileBusy(
            [&] {
                return ::MoveFileExW(temporary.c_str(), target.c_str(),
                                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != FALSE;
            },
            [](DWORD c) { return c == ERROR_ACCESS_DENIED || c == ERROR_SHARING_VIOLATION; });
        if (code != 0) {
            error = describe("replace", code);
            ok = false;
        }
    }
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
    }
    return ok;
}

}  // namespace numbrix::platform_file

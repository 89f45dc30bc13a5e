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
#include "storage/platform_file_write_limit.h"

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
        const std::size_t allowed =
            write_limit::allowed(std::min(bytes.size() - done, kMaxTransfer));
        if (allowed == 0) {
            error = describe("write", ERROR_DISK_FULL);
            return false;
        }
        OVERLAPPED position = positionAt(done);
        DWORD put = 0;
        if (!::WriteFile(file, bytes.data() + done, static_cast<DWORD>(allowed), &put, &position) ||
            put == 0) {
            error = describe("write", ::GetLastError());
            return false;
        }
        write_limit::consumed(put);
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

// The data file, for reading and writing. Every handle to it shares delete
// access, so that a replacement is held up only by other programs' handles.
HANDLE openDataFile(const std::wstring& path, std::string& error) {
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = describe("open", ::GetLastError());
        return INVALID_HANDLE_VALUE;
    }
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        ::CloseHandle(file);
        error = "open: not a regular file";
        return INVALID_HANDLE_VALUE;
    }
    return file;
}

// Writes `bytes` into a new file beside `target` and flushes it; its name is
// returned in `temporary`.
bool writeTemporaryBeside(const std::wstring& target, std::string_view bytes,
                          std::wstring& temporary, std::string& error) {
    temporary = temporaryNameFor(target);
    const HANDLE file = ::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        error = describe("create temporary file", ::GetLastError());
        return false;
    }
    const bool ok = writeAllAt(file, bytes, error) && flush(file, error);
    ::CloseHandle(file);
    if (!ok) {
        ::DeleteFileW(temporary.c_str());
    }
    return ok;
}

// Gives `temporary` the name `target`, replacing the file there, or removes
// it when that cannot be done.
bool moveOver(const std::wstring& temporary, const std::wstring& target, std::string& error) {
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
        ::DeleteFileW(temporary.c_str());
        return false;
    }
    return true;
}

void unlockAndClose(std::intptr_t& handle) {
    if (handle != -1) {
        OVERLAPPED whole{};
        ::UnlockFileEx(asHandle(handle), 0, MAXDWORD, MAXDWORD, &whole);
        ::CloseHandle(asHandle(handle));
        handle = -1;
    }
}

}  // namespace

DataFile::~DataFile() {
    unlockAndClose(dataHandle_);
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
    // Opened now to learn whether it can be written (and to create it), then
    // closed again: Windows lets no file take the name of one that is open.
    const HANDLE data = openDataFile(wide, error);
    if (data == INVALID_HANDLE_VALUE) {
        return false;
    }
    ::CloseHandle(data);
    const HANDLE lock = ::CreateFileW((wide + L".lock").c_str(), GENERIC_READ | GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
    if (lock == INVALID_HANDLE_VALUE) {
        error = describe("open lock file", ::GetLastError());
        return false;
    }
    path_ = path;
    handle_ = reinterpret_cast<std::intptr_t>(lock);
    return true;
}

namespace {

// Takes the lock file's lock, then opens the data file and locks it as well,
// both shared or both exclusive. On failure nothing stays locked or open.
bool lockBoth(std::intptr_t lockHandle, const std::string& path, bool exclusive,
              std::intptr_t& dataHandle, std::string& error) {
    if (lockHandle == -1) {
        error = "lock: not open";
        return false;
    }
    if (!lockWholeFile(asHandle(lockHandle), exclusive, error)) {
        return false;
    }
    std::wstring wide;
    HANDLE data = INVALID_HANDLE_VALUE;
    if (widePath(path, wide, error)) {
        data = openDataFile(wide, error);
    }
    if (data != INVALID_HANDLE_VALUE && lockWholeFile(data, exclusive, error)) {
        dataHandle = reinterpret_cast<std::intptr_t>(data);
        return true;
    }
    if (data != INVALID_HANDLE_VALUE) {
        ::CloseHandle(data);
    }
    OVERLAPPED whole{};
    ::UnlockFileEx(asHandle(lockHandle), 0, MAXDWORD, MAXDWORD, &whole);
    return false;
}

// Releases both locks when the operation ends, whichever way it ends.
class ReleaseBoth {
public:
    ReleaseBoth(std::intptr_t lockHandle, std::intptr_t& dataHandle)
        : lockHandle_(lockHandle), dataHandle_(dataHandle) {}
    ~ReleaseBoth() {
        unlockAndClose(dataHandle_);
        OVERLAPPED whole{};
        ::UnlockFileEx(asHandle(lockHandle_), 0, MAXDWORD, MAXDWORD, &whole);
    }
    ReleaseBoth(const ReleaseBoth&) = delete;
    ReleaseBoth& operator=(const ReleaseBoth&) = delete;

private:
    std::intptr_t lockHandle_;
    std::intptr_t& dataHandle_;
};

}  // namespace

bool DataFile::readAll(std::string& bytes, std::string& error) {
    if (!lockBoth(handle_, path_, false, dataHandle_, error)) {
        return false;
    }
    ReleaseBoth release(handle_, dataHandle_);
    return readAllFrom(asHandle(dataHandle_), bytes, error);
}

bool DataFile::replaceContent(std::string_view bytes, std::string& error) {
    return whileLocked([&](std::string& e) { return replaceContentLocked(bytes, e); }, error);
}

bool DataFile::whileLocked(const std::function<bool(std::string& error)>& steps,
                           std::string& error) {
    if (!lockBoth(handle_, path_, true, dataHandle_, error)) {
        return false;
    }
    ReleaseBoth release(handle_, dataHandle_);
    return steps(error);
}

bool DataFile::readLocked(std::string& bytes, std::string& error) {
    if (dataHandle_ == kInvalidHandle) {
        error = "read: the data file is not open";
        return false;
    }
    return readAllFrom(asHandle(dataHandle_), bytes, error);
}

bool DataFile::replaceContentLocked(std::string_view bytes, std::string& error) {
    std::wstring target;
    std::wstring temporary;
    if (!widePath(path_, target, error) || !writeTemporaryBeside(target, bytes, temporary, error)) {
        return false;
    }
    // The lock file keeps this program's other processes out meanwhile; the
    // data file's own lock is taken again on the file that has the name now.
    unlockAndClose(dataHandle_);
    const bool replaced = moveOver(temporary, target, error);
    std::string reopenError;
    const HANDLE data = openDataFile(target, reopenError);
    if (data != INVALID_HANDLE_VALUE) {
        if (lockWholeFile(data, true, reopenError)) {
            dataHandle_ = reinterpret_cast<std::intptr_t>(data);
        } else {
            ::CloseHandle(data);
        }
    }
    return replaced;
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
    bool ok = ::GetFileType(file) == FILE_TYPE_DISK;
    if (!ok) {
        error = "open: not a regular file";
    }
    ok = ok && readAllFrom(file, bytes, error);
    ::CloseHandle(file);
    return ok ? ReadStatus::ok : ReadStatus::failed;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::wstring target;
    std::wstring temporary;
    return widePath(path, target, error) && writeTemporaryBeside(target, bytes, temporary, error) &&
           moveOver(temporary, target, error);
}

bool folderAcceptsNewFiles(const std::string&, std::string&) {
    // A folder's read-only attribute does not stop new files on Windows, and
    // a folder whose permissions do shows at the first rewrite.
    return true;
}

}  // namespace numbrix::platform_file

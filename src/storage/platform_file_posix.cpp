// SPDX-License-Identifier: MIT
#include "storage/platform_file.h"
#include "storage/platform_file_write_limit.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace numbrix::platform_file {
namespace {

// Another process may hold the lock for its own short rewrite; waiting longer
// than this means something is stuck, and the caller reports a failure.
constexpr auto kLockPatience = std::chrono::seconds(2);
// With this pause, a lock that stays taken is tried about 400 times at most before the patience
// runs out.
constexpr auto kLockRetryDelay = std::chrono::milliseconds(5);

// Read and write for the user only: the files tell how the user works.
constexpr mode_t kPrivateMode = S_IRUSR | S_IWUSR;

std::string describe(const char* what, int code) {
    return std::string(what) + ": " + std::strerror(code);
}

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

bool lockFile(int fd, int mode, std::chrono::steady_clock::time_point deadline,
              std::string& error) {
    while (::flock(fd, mode | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            error = describe("lock", errno);
            return false;
        }
        std::this_thread::sleep_for(kLockRetryDelay);
    }
    return true;
}

bool writeAllAt(int fd, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const std::size_t allowed = write_limit::allowed(bytes.size() - done);
        if (allowed == 0) {
            error = describe("write", ENOSPC);
            return false;
        }
        const ssize_t n = ::pwrite(fd, bytes.data() + done, allowed, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = describe("write", errno);
            return false;
        }
        write_limit::consumed(static_cast<std::size_t>(n));
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Replaces whatever `bytes` held. A file of 40,000 bytes arrives as 16,384, 16,384 and 7,232, and
// a further read of 0 marks the end. After a failure `bytes` may hold only the first part, so
// callers must heed the result.
bool readAllFrom(int fd, std::string& bytes, std::string& error) {
    bytes.clear();
    std::vector<char> chunk(16 * 1024);
    off_t offset = 0;
    for (;;) {
        const ssize_t n = ::pread(fd, chunk.data(), chunk.size(), offset);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = describe("read", errno);
            return false;
        }
        if (n == 0) {
            return true;
        }
        bytes.append(chunk.data(), static_cast<std::size_t>(n));
        offset += n;
    }
}

bool syncFile(int fd, std::string& error) {
    while (::fsync(fd) != 0) {
        if (errno != EINTR) {
            error = describe("fsync", errno);
            return false;
        }
    }
    return true;
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", the current folder.
std::string parentFolder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename or a creation inside `folder` survive a power loss.
bool syncFolder(const std::string& folder, std::string& error) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = describe("open folder", errno);
        return false;
    }
    const bool ok = syncFile(fd, error);
    ::close(fd);
    return ok;
}

// The data file opened for reading and writing, created when missing.
int openForWriting(const std::string& path, bool& created, std::string& error) {
    created = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        // Without O_EXCL: another process may create it meanwhile, and a link
        // whose file is missing creates that file.
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kPrivateMode);
        created = fd >= 0;
    }
    if (fd < 0) {
        error = describe("open", errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "open: not a regular file";
        ::close(fd);
        return -1;
    }
    return fd;
}

bool namesFile(const std::string& path, int fd) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// Writes `bytes` into a new file beside `path`, flushes it and renames it over
// `path`. The new file takes the permissions and owner of `previous` (the file
// it replaces) when there is one, and is private otherwise. With `lockedFd`,
// the new file is locked exclusively before it takes the name, and its
// descriptor is handed back once it has; otherwise it is closed.
bool writeAndRename(const std::string& path, std::string_view bytes, const struct stat* previous,
                    int* lockedFd, std::string& error) {
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);  // created for the user only
    if (fd < 0) {
        error = describe("create temporary file", errno);
        return false;
    }
    bool ok = true;
    if (lockedFd != nullptr && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        error = describe("lock", errno);  // nobody else knows the file yet
        ok = false;
    }
    if (ok && previous != nullptr) {
        // Best effort: only root may give a file to another user, and a file
        // keeps working with the process's own group.
        [[maybe_unused]] const int owned = ::fchown(fd, previous->st_uid, previous->st_gid);
        [[maybe_unused]] const int moded = ::fchmod(fd, previous->st_mode & 0777);
    }
    ok = ok && writeAllAt(fd, bytes, error) && syncFile(fd, error);
    const bool keepOpen = lockedFd != nullptr;
    if (!keepOpen && ::close(fd) != 0 && ok) {
        error = describe("close", errno);
        ok = false;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        error = describe("rename", errno);
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        if (keepOpen) {
            ::close(fd);
        }
        return false;
    }
    if (lockedFd != nullptr) {
        *lockedFd = fd;
    }
    // The new content is in place whatever this says; it only makes the
    // rename itself survive a power loss.
    std::string ignored;
    syncFolder(parentFolder(path), ignored);
    return true;
}

// Takes the lock (`mode`) on the file that `path` names now. Another process
// may have put a new file in the place of the one `handle` was opened on, and
// locking the old one would keep out nobody: then `handle` follows the name
// and the lock is taken again.
bool lockNamedFile(const std::string& path, std::intptr_t& handle, int mode, std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    for (;;) {
        const int fd = descriptor(handle);
        if (!lockFile(fd, mode, deadline, error)) {
            return false;
        }
        if (namesFile(path, fd)) {
            return true;
        }
        bool created = false;
        const int current = openForWriting(path, created, error);
        ::flock(fd, LOCK_UN);
        if (current < 0) {
            return false;
        }
        ::close(fd);
        handle = current;
    }
}

// Releases the lock when the operation ends, whichever way it ends, on the
// file held then (a replacement hands its lock on to the new file).
class Unlock {
public:
    explicit Unlock(const std::intptr_t& handle) : handle_(handle) {}
    ~Unlock() { ::flock(descriptor(handle_), LOCK_UN); }
    Unlock(const Unlock&) = delete;
    Unlock& operator=(const Unlock&) = delete;

private:
    const std::intptr_t& handle_;
};

}  // namespace

DataFile::~DataFile() {
    if (isOpen()) {
        ::close(descriptor(handle_));
    }
}

bool DataFile::open(const std::string& path, std::string& error) {
    if (isOpen()) {
        error = "already open";
        return false;
    }
    bool created = false;
    const int fd = openForWriting(path, created, error);
    if (fd < 0) {
        return false;
    }
    // A data file that is a link to one kept elsewhere stays a link: the
    // replacements go beside the file it points to.
    char* const resolved = ::realpath(path.c_str(), nullptr);
    path_ = resolved != nullptr ? std::string(resolved) : path;
    std::free(resolved);
    handle_ = fd;
    if (created) {
        std::string ignored;  // the first rewrite flushes the file itself
        syncFolder(parentFolder(path), ignored);
    }
    return true;
}

bool DataFile::readAll(std::string& bytes, std::string& error) {
    if (!isOpen()) {
        error = "read: not open";
        return false;
    }
    if (!lockNamedFile(path_, handle_, LOCK_SH, error)) {
        return false;
    }
    Unlock unlock(handle_);
    return readAllFrom(descriptor(handle_), bytes, error);
}

bool DataFile::replaceContent(std::string_view bytes, std::string& error) {
    return whileLocked([&](std::string& e) { return replaceContentLocked(bytes, e); }, error);
}

bool DataFile::whileLocked(const std::function<bool(std::string& error)>& steps,
                           std::string& error) {
    if (!isOpen()) {
        error = "lock: not open";
        return false;
    }
    if (!lockNamedFile(path_, handle_, LOCK_EX, error)) {
        return false;
    }
    Unlock unlock(handle_);
    return steps(error);
}

bool DataFile::readLocked(std::string& bytes, std::string& error) {
    return readAllFrom(descriptor(handle_), bytes, error);
}

bool DataFile::replaceContentLocked(std::string_view bytes, std::string& error) {
    const int old = descriptor(handle_);
    struct stat previous {};
    const bool known = ::fstat(old, &previous) == 0;
    int replacement = -1;
    if (!writeAndRename(path_, bytes, known ? &previous : nullptr, &replacement, error)) {
        return false;
    }
    // Closing the old file releases its lock; a process waiting for it then
    // finds the name taken by the new file, which is locked already.
    handle_ = replacement;
    ::close(old);
    return true;
}

ReadStatus readWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    // Non-blocking, so that a pipe in the file's place cannot hang the read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadStatus::missing;
        }
        error = describe("open", errno);
        return ReadStatus::failed;
    }
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (!ok) {
        error = "open: not a regular file";
    }
    ok = ok && readAllFrom(fd, bytes, error);
    ::close(fd);
    return ok ? ReadStatus::ok : ReadStatus::failed;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    struct stat previous {};
    const bool exists = ::stat(path.c_str(), &previous) == 0 && S_ISREG(previous.st_mode);
    return writeAndRename(path, bytes, exists ? &previous : nullptr, nullptr, error);
}

bool folderAcceptsNewFiles(const std::string& folder, std::string& error) {
    // With the effective user's rights, as creating a file would use them; a
    // read-only disk answers EROFS here even for root.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        error = describe("folder", errno);
        return false;
    }
    return true;
}

}  // namespace numbrix::platform_file

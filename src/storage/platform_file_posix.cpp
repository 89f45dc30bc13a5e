// SPDX-License-Identifier: MIT
#include "storage/platform_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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

std::string describe(const char* what, int code) {
    return std::string(what) + ": " + std::strerror(code);
}

int descriptor(std::intptr_t handle) {
    return static_cast<int>(handle);
}

// Polls with LOCK_NB because a blocking flock has no time limit. `mode` is LOCK_SH or LOCK_EX; on
// success the caller owns the lock and must release it, which LockGuard does.
bool lockFile(int fd, int mode, std::string& error) {
    const auto deadline = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd, mode | LOCK_NB) != 0) {
        if (errno == EINTR) {
            continue;
        }
        // EWOULDBLOCK means that someone else holds a conflicting lock, the one case worth waiting
        // for; other errors are reported at once.
        if (errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            error = describe("lock", errno);
            return false;
        }
        std::this_thread::sleep_for(kLockRetryDelay);
    }
    return true;
}

// Releases the lock when the operation ends, whichever way it ends.
class LockGuard {
public:
    // Does not take the lock itself: create it only after lockFile has succeeded.
    explicit LockGuard(int fd) : fd_(fd) {}
    ~LockGuard() { ::flock(fd_, LOCK_UN); }
    LockGuard(const LockGuard&) = delete;
    LockGuard& operator=(const LockGuard&) = delete;

private:
    int fd_;
};

// Writes from position 0 with explicit offsets, so the descriptor's own file position plays no
// part. pwrite may accept fewer bytes than asked, hence the loop.
bool writeAllAt(int fd, std::string_view bytes, std::string& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = describe("write", errno);
            return false;
        }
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

}  // namespace

DataFile::~DataFile() {
    if (isOpen()) {
        ::close(descriptor(handle_));
    }
}

// Tries an existing file first and creates one only when it is missing. O_EXCL makes the creation
// fail if another process was faster, so `created` is true only when this call made the file.
bool DataFile::open(const std::string& path, std::string& error) {
    if (isOpen()) {
        error = "already open";
        return false;
    }
    bool created = false;
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created = fd >= 0;
        if (fd < 0 && errno == EEXIST) {  // another process created it meanwhile
            fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        }
    }
    if (fd < 0) {
        error = describe("open", errno);
        return false;
    }
    struct stat info {};
    // Locking, truncating and rewriting in place are meant for regular files, so a device or a
    // pipe is turned away.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "open: not a regular file";
        ::close(fd);
        return false;
    }
    handle_ = fd;
    if (created) {
        std::string ignored;  // the first rewrite flushes the file itself
        // Flushes the new folder entry. A failure here does not fail the open.
        syncFolder(parentFolder(path), ignored);
    }
    return true;
}

// Readers can share the lock with each other but wait for a rewrite to finish. Without an open
// file the descriptor is -1, so taking the lock fails and the call returns false.
bool DataFile::readAll(std::string& bytes, std::string& error) const {
    const int fd = descriptor(handle_);
    if (!lockFile(fd, LOCK_SH, error)) {
        return false;
    }
    LockGuard unlock(fd);
    return readAllFrom(fd, bytes, error);
}

bool DataFile::replaceContent(std::string_view bytes, std::string& error) {
    return whileLocked([&](std::string& e) { return replaceContentLocked(bytes, e); }, error);
}

// The guard releases the lock after `steps` returns or throws. flock belongs to the open file, not
// to the call: a readAll inside `steps` would turn the exclusive lock into a shared one and then
// release it, leaving the remaining steps unprotected.
bool DataFile::whileLocked(const std::function<bool(std::string& error)>& steps,
                           std::string& error) {
    const int fd = descriptor(handle_);
    if (!lockFile(fd, LOCK_EX, error)) {
        return false;
    }
    LockGuard unlock(fd);
    return steps(error);
}

bool DataFile::readLocked(std::string& bytes, std::string& error) const {
    return readAllFrom(descriptor(handle_), bytes, error);
}

bool DataFile::replaceContentLocked(std::string_view bytes, std::string& error) {
    const int fd = descriptor(handle_);
    // Emptying the file before writing (instead of truncating after it) means
    // that a process killed part-way leaves a prefix of the new text, which
    // never parses as a document, rather than new bytes followed by old ones,
    // which sometimes would. The file then ends exactly after the new bytes.
    if (::ftruncate(fd, 0) != 0) {
        error = describe("truncate", errno);
        return false;
    }
    // The flush runs only after a complete write. When either fails the old content is already
    // gone, unlike with replaceFileAtomically.
    return writeAllAt(fd, bytes, error) && syncFile(fd, error);
}

// Takes no lock. A missing file is its own outcome and leaves `bytes` and `error` untouched.
ReadStatus readWholeFile(const std::string& path, std::string& bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) {
            return ReadStatus::missing;
        }
        error = describe("open", errno);
        return ReadStatus::failed;
    }
    const bool ok = readAllFrom(fd, bytes, error);
    ::close(fd);
    return ok ? ReadStatus::ok : ReadStatus::failed;
}

bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    std::string pattern = path + ".tmp-XXXXXX";
    // mkostemp writes the chosen suffix into `pattern`, which from here on is the real name used
    // by the rename and the clean-up.
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        error = describe("create temporary file", errno);
        return false;
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the new name
    // on incomplete content.
    bool ok = writeAllAt(fd, bytes, error) && syncFile(fd, error);
    // Closes in either case, but reports a close error only when nothing failed earlier, so the
    // first reason is kept.
    if (::close(fd) != 0 && ok) {
        error = describe("close", errno);
        ok = false;
    }
    if (ok && ::rename(pattern.c_str(), path.c_str()) != 0) {
        error = describe("rename", errno);
        ok = false;
    }
    // Up to this point `path` has not been changed, so removing the temporary file is all the
    // clean-up needed.
    if (!ok) {
        ::unlink(pattern.c_str());
        return false;
    }
    // The new content is already in place here; false now means that the folder could not be
    // flushed, not that the old file is still there.
    return syncFolder(parentFolder(path), error);
}

}  // namespace numbrix::platform_file

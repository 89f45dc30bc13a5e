// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The few file operations the settings store needs, with no Qt in between so
// that each platform can give the durability guarantees its own way. Paths are
// UTF-8. Every failing call leaves a short reason in `error`.
//
// Files are never rewritten in place: new content goes into a file beside the
// old one, is flushed to the disk, and only then takes the old file's name, so
// that a crash, or a disk that fills at any byte, leaves the old content or
// the new one, never a mix or a part. A file the store creates can be read and
// written by its user only; one it replaces keeps the permissions it had.
namespace numbrix::platform_file {

// The data file, kept open for the whole run and locked against the other
// processes that use it.
//
// On POSIX systems the lock is the data file's own: the new content is locked
// before it takes the name, and a process that finds, once it holds the lock,
// that the name now gives another file follows the name. On Windows a file
// cannot take the name of one that is open, so the data file is open only
// while locked, and the lock that keeps the processes apart is held on a
// hidden file beside it, the data file's name followed by ".lock"; the data
// file itself is locked too while it is open, as other programs expect.
class DataFile {
public:
    DataFile() = default;
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens `path` for reading and writing, creating it when missing and never
    // shortening an existing file. False when the file cannot be written (a
    // read-only file or disk, a folder in its place): it may still be read
    // with readWholeFile.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return handle_ != kInvalidHandle; }

    // The whole content, read under a shared lock.
    bool readAll(std::string& bytes, std::string& error);

    // Under the exclusive lock: makes `bytes` the whole content, on the disk
    // before the call returns.
    bool replaceContent(std::string_view bytes, std::string& error);

    // Runs `steps` under the exclusive lock, so that no other process
    // rewrites the file, or runs its own locked steps, meanwhile. False when
    // the lock could not be taken (`error` says why) or `steps` failed.
    // Inside, use the *Locked calls below, never readAll or replaceContent.
    bool whileLocked(const std::function<bool(std::string& error)>& steps, std::string& error);

    // Inside whileLocked only: the whole content, and its replacement
    // (flushed to the disk before the call returns). A failed replacement
    // leaves the file as it was.
    bool readLocked(std::string& bytes, std::string& error);
    bool replaceContentLocked(std::string_view bytes, std::string& error);

private:
    static constexpr std::intptr_t kInvalidHandle = -1;
    std::string path_;
    // POSIX: the data file's descriptor. Windows: the lock file's HANDLE.
    std::intptr_t handle_ = kInvalidHandle;
    // Windows only: the data file's HANDLE while it is locked.
    std::intptr_t dataHandle_ = kInvalidHandle;
};

enum class ReadStatus { ok, missing, failed };

// Reads a whole file that is not kept open. Anything but a regular file
// (a folder, a pipe) fails.
ReadStatus readWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Replaces the file at `path` (or creates it): a uniquely named temporary
// file in the same folder is written and flushed, renamed over `path`, and the
// folder is flushed. The temporary file is named `path` + ".tmp-" + a unique
// suffix, so that one left behind by a crash can be recognised and removed
// later.
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Whether this process may create files in `folder`; false (with the reason)
// for a read-only folder or disk. Where the system cannot tell in advance, true.
bool folderAcceptsNewFiles(const std::string& folder, std::string& error);

namespace testing {
// Makes every write of this process fail as a full disk does once `bytes`
// more bytes have been written (all files together); nothing lifts the limit.
void limitWrites(std::optional<std::uint64_t> bytes);
}  // namespace testing

}  // namespace numbrix::platform_file

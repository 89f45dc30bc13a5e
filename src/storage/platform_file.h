// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// The few file operations the settings store needs, with no Qt in between so
// that each platform can give the durability guarantees its own way. Paths are
// UTF-8. Every failing call leaves a short reason in `error`.
namespace numbrix::platform_file {

// A file kept open for the whole run, read whole and rewritten whole in place.
class DataFile {
public:
    DataFile() = default;
    ~DataFile();
    DataFile(const DataFile&) = delete;
    DataFile& operator=(const DataFile&) = delete;

    // Opens `path` for reading and writing, creating it when missing and never
    // shortening an existing file.
    bool open(const std::string& path, std::string& error);
    bool isOpen() const { return handle_ != kInvalidHandle; }

    // The whole content from position 0, read under a shared lock so that a
    // rewrite by another process is never seen half done.
    bool readAll(std::string& bytes, std::string& error) const;

    // Under an exclusive lock: makes `bytes` the whole content and flushes it
    // to the disk before the lock is released.
    bool replaceContent(std::string_view bytes, std::string& error);

    // Runs `steps` under the exclusive lock, so that no other process reads
    // or rewrites the file, or runs its own locked steps, meanwhile. False
    // when the lock could not be taken (`error` says why) or `steps` failed.
    // Inside, use the *Locked calls below, never readAll or replaceContent.
    bool whileLocked(const std::function<bool(std::string& error)>& steps, std::string& error);

    // Inside whileLocked only: the whole content, and its replacement
    // (flushed to the disk before the call returns).
    bool readLocked(std::string& bytes, std::string& error) const;
    bool replaceContentLocked(std::string_view bytes, std::string& error);

private:
    static constexpr std::intptr_t kInvalidHandle = -1;
    std::intptr_t handle_ = kInvalidHandle;  // a descriptor or a HANDLE
};

enum class ReadStatus { ok, missing, failed };

// Reads a whole file that is not kept open.
ReadStatus readWholeFile(const std::string& path, std::string& bytes, std::string& error);

// Replaces the file at `path` so that a crash at any moment leaves either the
// old or the new content: a uniquely named temporary file in the same folder
// is written and flushed, renamed over `path`, and the folder is flushed. The
// temporary file is named `path` + ".tmp-" + a unique suffix, so that one left
// behind by a crash can be recognised and removed later.
bool replaceFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

}  // namespace numbrix::platform_file

// SPDX-License-Identifier: MIT
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/windows/text_conversion.h"
#include "storage/platform_file.h"

namespace numbrix::platform_file {
namespace {

using namespace std::chrono_literals;

// Exercises the file storage behind DataFile, readWholeFile and replaceFileAtomically against real
// Windows files, with plain Win32 calls standing in for other programs. Each test gets a folder of
// its own; bytes go in through the storage functions and are checked again by path, so a result
// does not rest on one open handle's view. Competing programs are imitated by handles that lock
// the file or refuse to share its deletion, some released by a second thread after 300 ms. Such
// threads are joined before their results are read. The last tests cover several handles on one
// file and writes that fail partway.
std::string utf8(std::u8string_view text) {
    return {text.begin(), text.end()};
}

// A fresh folder under the temporary folder whose name needs UTF-16 (it has
// characters from no single ANSI code page), removed with its files.
class WindowsFileTest : public ::testing::Test {
protected:
    // Reuses the folder if an earlier run left it behind, and empties it, because several tests
    // compare the complete list of files.
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = std::wstring(temp) + L"numbrix \u00c4\u03a9\u65e5 ";
        // The test name is widened one char at a time, which is correct only for ASCII; test names
        // are C++ identifiers, so keep them ASCII.
        folder_.append(test->name(), test->name() + std::strlen(test->name()));
        ASSERT_TRUE(::CreateDirectoryW(folder_.c_str(), nullptr) ||
                    ::GetLastError() == ERROR_ALREADY_EXISTS);
        for (const std::wstring& name : filesInFolder()) {
            ::DeleteFileW((folder_ + L"\\" + name).c_str());
        }
    }
    // RemoveDirectoryW removes only an empty folder, so the files go first. DataFile objects local
    // to a test body are already destroyed by the time this runs.
    void TearDown() override {
        for (const std::wstring& name : filesInFolder()) {
            ::DeleteFileW((folder_ + L"\\" + name).c_str());
        }
        ::RemoveDirectoryW(folder_.c_str());
    }

    std::wstring widePath(const std::wstring& name) const { return folder_ + L"\\" + name; }
    std::string path(const std::wstring& name) const {
        return windows::utf16ToUtf8(widePath(name).c_str());
    }

    // Hidden files are listed too, which is how the tests see the lock file. The order is whatever
    // the file system gives, so a test expecting more than one name sorts the list or checks both
    // positions.
    std::vector<std::wstring> filesInFolder() const {
        std::vector<std::wstring> names;
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileW((folder_ + L"\\*").c_str(), &found);
        // A failed search gives an empty list and has no handle to close.
        if (search == INVALID_HANDLE_VALUE) {
            return names;
        }
        // FindFirstFileW has already filled in the first entry, so it must be looked at before
        // FindNextFileW overwrites it. Skipping directories also drops the "." and ".." entries.
        do {
            if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
                names.emplace_back(found.cFileName);
            }
        } while (::FindNextFileW(search, &found));
        ::FindClose(search);
        return names;
    }

    // The file's bytes as another program would read them.
    std::string contentOf(const std::wstring& name) const {
        std::string bytes;
        std::string error;
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a string. After a failed read the caller still gets whatever is
        // in the buffer.
        EXPECT_EQ(readWholeFile(path(name), bytes, error), ReadStatus::ok) << error;
        return bytes;
    }

    // A failing ASSERT here leaves only this helper; the calling test carries on with the failure
    // recorded.
    void writeFile(const std::wstring& name, std::string_view bytes) const {
        std::string error;
        ASSERT_TRUE(replaceFileAtomically(path(name), bytes, error)) << error;
    }

    // A handle from "another program" that holds the whole file locked.
    HANDLE lockFromOutside(const std::wstring& name, bool exclusive) const {
        // The handle shares reading and writing but not deletion, so while it is open the file can
        // be neither deleted nor replaced by another, quite apart from the lock.
        const HANDLE other =
            ::CreateFileW(widePath(name).c_str(), GENERIC_READ | GENERIC_WRITE,
                          FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(other, INVALID_HANDLE_VALUE);
        OVERLAPPED whole{};
        // The range starts at offset 0, from the zeroed OVERLAPPED, and spans the largest length
        // the two halves can express, so it also covers bytes beyond the present end. Without the
        // exclusive flag the lock is a shared one.
        EXPECT_TRUE(::LockFileEx(other, exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0, 0, MAXDWORD,
                                 MAXDWORD, &whole));
        return other;
    }
    // The range must be the same as the one locked in lockFromOutside, since Windows does not
    // release part of a locked range. Static, so a thread can call it without the fixture.
    static void unlockAndClose(HANDLE other) {
        OVERLAPPED whole{};
        ::UnlockFileEx(other, 0, MAXDWORD, MAXDWORD, &whole);
        ::CloseHandle(other);
    }

    std::wstring folder_;
};

TEST_F(WindowsFileTest, OpenCreatesMissingFileUnderUnicodeName) {
    const std::wstring name = L"store \u00b0C km\u00b2.gs";
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path(name), error)) << error;
    EXPECT_NE(::GetFileAttributesW(widePath(name).c_str()), INVALID_FILE_ATTRIBUTES);
    // Starts non-empty to show that readAll replaces the caller's string instead of appending to
    // it, even when the file has no bytes.
    std::string bytes = "stale";
    ASSERT_TRUE(file.readAll(bytes, error)) << error;
    EXPECT_EQ(bytes, "");
}

TEST_F(WindowsFileTest, OpenKeepsExistingContent) {
    writeFile(L"data.gs", "{\"fromUnit\":\"km\"}");
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path(L"data.gs"), error)) << error;
    std::string bytes;
    ASSERT_TRUE(file.readAll(bytes, error)) << error;
    EXPECT_EQ(bytes, "{\"fromUnit\":\"km\"}");
}

TEST_F(WindowsFileTest, OpenFailsCleanly) {
    // Each case fails for a different reason: a parent folder that does not exist, a path naming a
    // directory, a byte (0xff) that cannot occur in UTF-8, and no path at all.
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"missing folder", path(L"no such folder\\data.gs")},
        {"a folder", windows::utf16ToUtf8(folder_.c_str())},
        {"invalid UTF-8", path(L"data") + "\xff.gs"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        DataFile file;
        // Declared inside the loop, so a message from one case cannot satisfy the check of the
        // next.
        std::string error;
        EXPECT_FALSE(file.open(c.path, error)) << c.name;
        EXPECT_FALSE(file.isOpen()) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST_F(WindowsFileTest, ReplaceContentLeavesExactlyTheNewBytes) {
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path(L"data.gs"), error)) << error;
    const std::string texts[] = {
        "{\"massFromUnit\":\"kg\",\"massToUnit\":\"g\"}",
        utf8(u8"{\"massFromUnit\":\"°C\"}"),  // shorter: no old bytes may remain
        "{}", std::string(200000, 'x'),       // larger than one read chunk
    };
    // The same open object does all the rewrites, so the content shrinks twice and then grows to
    // 200000 bytes.
    for (const std::string& text : texts) {
        ASSERT_TRUE(file.replaceContent(text, error)) << error;
        std::string bytes;
        ASSERT_TRUE(file.readAll(bytes, error)) << error;
        EXPECT_EQ(bytes, text);
        EXPECT_EQ(contentOf(L"data.gs"), text);  // on disk, not only through the handle
    }
}

TEST_F(WindowsFileTest, RewriteWaitsForAnotherProgramsLock) {
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path(L"data.gs"), error)) << error;
    ASSERT_TRUE(file.replaceContent("{\"old\":\"1\"}", error)) << error;

    // Locked before the thread starts, so the rewrite is certain to meet the lock and must outlast
    // the 300 ms to succeed.
    const HANDLE other = lockFromOutside(L"data.gs", true);
    std::thread release([other] {
        std::this_thread::sleep_for(300ms);
        unlockAndClose(other);
    });
    const bool replaced = file.replaceContent("{\"new\":\"2\"}", error);
    // Joined before the ASSERT, which may return from the test: destroying a thread that is still
    // joinable ends the whole process.
    release.join();
    ASSERT_TRUE(replaced) << error;
    EXPECT_EQ(contentOf(L"data.gs"), "{\"new\":\"2\"}");
}

TEST_F(WindowsFileTest, LockHeldTooLongFailsWithoutTouchingTheFile) {
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path(L"data.gs"), error)) << error;
    ASSERT_TRUE(file.replaceContent("{\"old\":\"1\"}", error)) << error;

    // Even a shared lock must hold off a rewrite, so both kinds are tried. Nothing releases the
    // lock until replaceContent has given up.
    for (const bool exclusive : {false, true}) {
        const HANDLE other = lockFromOutside(L"data.gs", exclusive);
        // Cleared so that the text searched below comes from this attempt and not from the
        // previous round.
        error.clear();
        EXPECT_FALSE(file.replaceContent("{\"new\":\"2\"}", error)) << exclusive;
        EXPECT_NE(error.find("lock"), std::string::npos) << error;
        // Released before the content is checked, because an exclusive lock would also stop
        // contentOf from reading.
        unlockAndClose(other);
        EXPECT_EQ(contentOf(L"data.gs"), "{\"old\":\"1\"}");
    }
    // A shared lock elsewhere does not stop reading; an exclusive one does.
    const HANDLE reader = lockFromOutside(L"data.gs", false);
    std::string bytes;
    EXPECT_TRUE(file.readAll(bytes, error)) << error;
    unlockAndClose(reader);
    const HANDLE writer = lockFromOutside(L"data.gs", true);
    EXPECT_FALSE(file.readAll(bytes, error));
    unlockAndClose(writer);
}

TEST_F(WindowsFileTest, ReadWholeFileReportsMissingFiles) {
    std::string bytes;
    std::string error;
    EXPECT_EQ(readWholeFile(path(L"absent.bak"), bytes, error), ReadStatus::missing);
    // A missing parent folder counts as missing, just like a missing file, and not as a failure.
    EXPECT_EQ(readWholeFile(path(L"no folder\\absent.bak"), bytes, error), ReadStatus::missing);
    // 0xc3 opens a two-byte UTF-8 sequence that has no second byte here, so the path cannot be
    // converted. That is reported as failed, which keeps a bad path distinct from an absent file.
    EXPECT_EQ(readWholeFile(path(L"x") + "\xc3", bytes, error), ReadStatus::failed);
}

TEST_F(WindowsFileTest, AtomicReplaceCreatesAndReplacesWithoutLeftovers) {
    writeFile(L"store.bak", "{\"a\":\"first, a longer document\"}");
    EXPECT_EQ(contentOf(L"store.bak"), "{\"a\":\"first, a longer document\"}");
    // The second document is shorter than the first, so any bytes left over from the old one would
    // show.
    writeFile(L"store.bak", "{}");
    EXPECT_EQ(contentOf(L"store.bak"), "{}");
    // Unlike a DataFile, which leaves a lock file next to its data, replaceFileAtomically must
    // leave nothing but the target.
    EXPECT_EQ(filesInFolder(), std::vector<std::wstring>{L"store.bak"});
}

TEST_F(WindowsFileTest, AtomicReplaceWaitsForABriefBlockerAndGivesUpOnAStuckOne) {
    writeFile(L"store.bak", "{\"a\":\"1\"}");
    // Sharing only reads means the file cannot be replaced while this handle is open, though
    // others may still read it.
    auto openWithoutDeleteSharing = [&] {
        return ::CreateFileW(widePath(L"store.bak").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                             OPEN_EXISTING, 0, nullptr);
    };

    const HANDLE brief = openWithoutDeleteSharing();
    ASSERT_NE(brief, INVALID_HANDLE_VALUE);
    std::vector<std::wstring> duringReplace;
    std::thread release([&] {
        std::this_thread::sleep_for(300ms);
        // Listed just before the blocker goes away, while the replacement is still retrying, so
        // the temporary file should be there next to the target. The main thread reads the list
        // only after the join.
        duringReplace = filesInFolder();
        ::CloseHandle(brief);
    });
    std::string error;
    const bool replaced = replaceFileAtomically(path(L"store.bak"), "{\"a\":\"2\"}", error);
    release.join();
    EXPECT_TRUE(replaced) << error;
    EXPECT_EQ(contentOf(L"store.bak"), "{\"a\":\"2\"}");
    // The store recognises a temporary left by a crash by this name.
    ASSERT_EQ(duringReplace.size(), 2u);
    // The listing order is not fixed, so the temporary is whichever entry is not the target.
    const std::wstring& temporary =
        duringReplace[0] == L"store.bak" ? duringReplace[1] : duringReplace[0];
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix;
    // what follows "tmp-" is left open.
    EXPECT_EQ(temporary.rfind(L"store.bak.tmp-", 0), 0u) << windows::utf16ToUtf8(temporary.c_str());

    const HANDLE stuck = openWithoutDeleteSharing();
    ASSERT_NE(stuck, INVALID_HANDLE_VALUE);
    // The blocker stays open throughout the call, so it can return only by giving up.
    EXPECT_FALSE(replaceFileAtomically(path(L"store.bak"), "{\"a\":\"3\"}", error));
    ::CloseHandle(stuck);
    EXPECT_EQ(contentOf(L"store.bak"), "{\"a\":\"2\"}");
    EXPECT_EQ(filesInFolder(), std::vector<std::wstring>{L"store.bak"});  // temporary removed
}

// The store builds its paths with forward slashes, which Windows accepts too.
TEST_F(WindowsFileTest, ForwardSlashPathsWork) {
    std::string data = path(L"data.gs");
    std::string backup = path(L"store.bak");
    for (std::string* p : {&data, &backup}) {
        // Changes every separator, including those of the temporary folder, so no backslash is
        // left in either path.
        std::replace(p->begin(), p->end(), '\\', '/');
    }
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(data, error)) << error;
    ASSERT_TRUE(file.replaceContent("{\"k\":\"v\"}", error)) << error;
    ASSERT_TRUE(replaceFileAtomically(backup, "{\"k\":\"v\"}", error)) << error;
    EXPECT_EQ(contentOf(L"data.gs"), "{\"k\":\"v\"}");
    EXPECT_EQ(contentOf(L"store.bak"), "{\"k\":\"v\"}");
}

TEST_F(WindowsFileTest, AtomicReplaceIntoMissingFolderFails) {
    std::string error;
    // The folder is not created on demand; the caller gets false and a message.
    EXPECT_FALSE(replaceFileAtomically(path(L"no folder\\store.bak"), "{}", error));
    EXPECT_FALSE(error.empty());
}

// Every rewrite puts a new file in the data file's place; a handle opened
// before that (another window of the program) must see it and replace it in
// turn, which Windows allows only when no handle keeps the file open.
TEST_F(WindowsFileTest, TwoHandlesReplaceInTurn) {
    DataFile first;
    DataFile second;
    std::string error;
    ASSERT_TRUE(first.open(path(L"data.gs"), error)) << error;
    ASSERT_TRUE(second.open(path(L"data.gs"), error)) << error;
    std::string bytes;
    // In round 0 the first handle writes "first 0" and the second must read it, then the second
    // writes "second 0" and the first must read that. Repeating it shows that each handle keeps
    // following a file that has been replaced several times since it was opened.
    for (int round = 0; round < 3; ++round) {
        const std::string mine = "first " + std::to_string(round);
        ASSERT_TRUE(first.replaceContent(mine, error)) << error;
        ASSERT_TRUE(second.readAll(bytes, error)) << error;
        EXPECT_EQ(bytes, mine);
        const std::string theirs = "second " + std::to_string(round);
        ASSERT_TRUE(second.replaceContent(theirs, error)) << error;
        ASSERT_TRUE(first.readAll(bytes, error)) << error;
        EXPECT_EQ(bytes, theirs);
    }
    // Only the data file and its hidden lock file remain.
    std::vector<std::wstring> names = filesInFolder();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"data.gs", L"data.gs.lock"}));
    const DWORD attributes = ::GetFileAttributesW(widePath(L"data.gs.lock").c_str());
    EXPECT_NE(attributes & FILE_ATTRIBUTE_HIDDEN, 0u);
}

// Two handles each add one to a counter in the file, many times, at once:
// the lock must keep every read-modify-write whole.
TEST_F(WindowsFileTest, CountingUnderTheLockLosesNoStep) {
    constexpr int kSteps = 100;
    // One object per thread, so what is tested is the lock between two handles and not the sharing
    // of one object.
    DataFile files[2];
    std::string error;
    for (DataFile& file : files) {
        ASSERT_TRUE(file.open(path(L"data.gs"), error)) << error;
    }
    // The counter needs a number to start from, because an empty file would be rejected as not a
    // counter.
    ASSERT_TRUE(files[0].replaceContent("0", error)) << error;
    // Each thread writes only its own element, and the sum is taken after the join, so no further
    // synchronisation is needed.
    int failures[2] = {0, 0};
    auto count = [&](int which) {
        for (int step = 0; step < kSteps; ++step) {
            std::string stepError;
            // Read and write must happen inside one whileLocked call. With a separate lock for
            // each, both threads could read 5 and both write 6, losing a step. The callback
            // therefore uses the Locked variants.
            const bool ok = files[which].whileLocked(
                [&](std::string& e) {
                    std::string bytes;
                    if (!files[which].readLocked(bytes, e)) {
                        return false;
                    }
                    int value = -1;
                    const auto [end, code] =
                        std::from_chars(bytes.data(), bytes.data() + bytes.size(), value);
                    // The whole file must be the number: for "12x" from_chars succeeds but stops
                    // at the x, which would otherwise hide a damaged or half-written counter.
                    if (code != std::errc() || end != bytes.data() + bytes.size()) {
                        e = "not a counter: " + bytes;
                        return false;
                    }
                    return files[which].replaceContentLocked(std::to_string(value + 1), e);
                },
                stepError);
            failures[which] += ok ? 0 : 1;
        }
    };
    std::thread other(count, 1);
    // The test's own thread is the second counter, running at the same time as the other one.
    count(0);
    other.join();
    EXPECT_EQ(failures[0] + failures[1], 0);
    // Two threads of 100 steps starting from 0 must end at exactly 200; a lost update would leave
    // less.
    EXPECT_EQ(contentOf(L"data.gs"), std::to_string(2 * kSteps));
}

// A disk that fills at any byte of a rewrite leaves the old content whole,
// and no temporary file behind.
TEST_F(WindowsFileTest, FullDiskLeavesTheOldContent) {
    DataFile file;
    std::string error;
    ASSERT_TRUE(file.open(path(L"data.gs"), error)) << error;
    ASSERT_TRUE(file.replaceContent("old content", error)) << error;
    const std::string longer = "new content, longer than the old";
    // The new text has 32 bytes, so the limits run from 0 to 31 and each one stops the write at
    // least one byte short.
    for (std::size_t limit = 0; limit < longer.size(); ++limit) {
        testing::limitWrites(limit);
        const bool replaced = file.replaceContent(longer, error);
        // Lifted straight after the call, so that a failing check cannot leave the limit on for
        // later writes.
        testing::limitWrites(std::nullopt);
        EXPECT_FALSE(replaced) << limit;
        EXPECT_EQ(contentOf(L"data.gs"), "old content") << limit;
        testing::limitWrites(limit);
        const bool created = replaceFileAtomically(path(L"store.bak"), longer, error);
        testing::limitWrites(std::nullopt);
        EXPECT_FALSE(created) << limit;
        std::vector<std::wstring> names = filesInFolder();
        std::sort(names.begin(), names.end());
        // The lock file belongs to the open DataFile and is expected. Neither store.bak nor a
        // temporary may appear, because the failed creation must leave no partial file under any
        // name.
        EXPECT_EQ(names, (std::vector<std::wstring>{L"data.gs", L"data.gs.lock"}));
    }
}

}  // namespace
}  // namespace numbrix::platform_file

/*
 * Tests the atomic file writer: a set of files in one folder is either fully replaced or left as
 * it was, and a write interrupted after its commit mark is finished by a later recovery.
 * SetWriteStepHook installs a callback that is told each step the writer announces, along with a
 * path. The callback can return an error, so FailAt makes the chosen announcement fail as a full
 * disk would; the fixture clears the hook when each test ends. Leftover temporaries and commit
 * marks are written by hand to match what a killed process leaves, and RecoverInterruptedWrite
 * over the target paths must complete or undo them.
 */
#include "app/atomic_file.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <set>

namespace krv {
namespace {

namespace fs = std::filesystem;

// The one error every simulated failure returns, so a test can check that the writer passes the
// hook's error through unchanged.
const std::error_code kDiskFull = std::make_error_code(std::errc::no_space_on_device);

// A folder holding the old pair "a.dat" and "a.fre"; the new pair has other contents and sizes.
class AtomicFileTest : public ::testing::Test {
protected:
    AtomicFileTest() {
        folder.Write("a.dat", "old data");
        folder.Write("a.fre", "old channels");
    }
    // Clears the process-wide hook so that a failure scheduled in one test cannot reach the next.
    ~AtomicFileTest() override { SetWriteStepHook(nullptr); }

    // The new contents differ in size from the old ones, so reading a file shows which version it
    // holds.
    std::vector<PendingFile> NewPair() const {
        return {{folder.Path() / "a.dat", "new data, longer"}, {folder.Path() / "a.fre", "new"}};
    }
    std::vector<fs::path> Targets() const {
        return {folder.Path() / "a.dat", folder.Path() / "a.fre"};
    }

    // Lists every entry in the folder, so ExpectPair also catches a temporary file or mark left
    // behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }
    void ExpectPair(const char* data, const char* channels) const {
        EXPECT_EQ(folder.Read("a.dat"), data);
        EXPECT_EQ(folder.Read("a.fre"), channels);
        EXPECT_EQ(Names(), (std::set<std::string>{"a.dat", "a.fre"}));
    }

    // Fails the `count`-th announcement of `step` (counting from 1) as a full disk would.
    void FailAt(WriteStep step, int count) {
        // The captured seen is per hook and mutable. Because && stops at the first false operand,
        // seen counts only announcements of the chosen step. With FailAt(Rename, 2), the first
        // rename passes (seen becomes 1) and the second fails (seen becomes 2). Later ones pass
        // again because seen then exceeds count.
        SetWriteStepHook([step, count, seen = 0](WriteStep now, const fs::path&) mutable {
            return now == step && ++seen == count ? kDiskFull : std::error_code{};
        });
    }

    test::TempFolder folder;
};

TEST_F(AtomicFileTest, SetIsReplacedAndNothingElseStays) {
    // The old file's mode is narrowed first, then checked afterwards, to show that the replacement
    // keeps the target's permissions.
    fs::permissions(folder.Path() / "a.fre", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_FALSE(WriteFilesAtomically(NewPair()));
    ExpectPair("new data, longer", "new");
    EXPECT_EQ(fs::status(folder.Path() / "a.fre").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A single file whose target does not exist yet is also written, adding a third name to the
    // folder.
    ASSERT_TRUE(WriteFileAtomically(folder.Path() / "b.ini", "x=1\n"));
    EXPECT_EQ(folder.Read("b.ini"), "x=1\n");
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(AtomicFileTest, FilesInTwoFoldersAreRefused) {
    fs::create_directory(folder.Path() / "sub");
    const PendingFile files[] = {{folder.Path() / "a.dat", "new"},
                                 {folder.Path() / "sub" / "a.fre", "new"}};
    // Files in two folders are refused with invalid_argument before anything is written: the old
    // file keeps its contents and the subfolder stays empty.
    EXPECT_EQ(WriteFilesAtomically(files), std::errc::invalid_argument);
    EXPECT_EQ(folder.Read("a.dat"), "old data");
    EXPECT_TRUE(fs::is_empty(folder.Path() / "sub"));
}

// A step that fails before the first rename leaves the old pair and no other file.
TEST_F(AtomicFileTest, FailureBeforeTheRenamesKeepsTheOldPair) {
    const struct {
        const char* what;
        WriteStep step;
        int count;
    } cases[] = {
        {"first temporary", WriteStep::WriteTemporary, 1},
        {"second temporary", WriteStep::WriteTemporary, 2},
        {"commit mark", WriteStep::Commit, 1},
        {"first rename", WriteStep::Rename, 1},
    };
    // FailAt installs a fresh hook on each round, so each case counts announcements from zero.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FailAt(c.step, c.count);
        EXPECT_EQ(WriteFilesAtomically(NewPair()), kDiskFull);
        ExpectPair("old data", "old channels");
    }
    SetWriteStepHook(nullptr);
    // An empty set is a successful no-op, while a target in a folder that does not exist fails.
    EXPECT_EQ(WriteFilesAtomically({}), std::error_code{});
    EXPECT_NE(WriteFilesAtomically(std::vector<PendingFile>{{folder.Path() / "no" / "x", "x"}}),
              std::error_code{});
}

// A rename refused after the first cannot be undone; the set is completed by the next recovery.
TEST_F(AtomicFileTest, FailureBetweenTheRenamesIsCompletedByRecovery) {
    // The first rename has already put the new a.dat in place when the second fails, so only a.fre
    // still holds old contents until recovery runs.
    FailAt(WriteStep::Rename, 2);
    EXPECT_EQ(WriteFilesAtomically(NewPair()), kDiskFull);
    SetWriteStepHook(nullptr);
    EXPECT_EQ(folder.Read("a.fre"), "old channels");
    // Recovery finds the commit mark the failed write left behind and finishes the remaining
    // rename.
    EXPECT_FALSE(RecoverInterruptedWrite(Targets()));
    ExpectPair("new data, longer", "new");

    // A mark that could not be removed after the renames does not fail the write.
    FailAt(WriteStep::Uncommit, 1);
    // The write still reports success when removing the mark fails; the recovery that follows must
    // then leave the new pair as it is and clear the stale mark.
    EXPECT_FALSE(WriteFilesAtomically(NewPair()));
    SetWriteStepHook(nullptr);
    EXPECT_FALSE(RecoverInterruptedWrite(Targets()));
    ExpectPair("new data, longer", "new");
}

// What a kill leaves, and what recovery makes of it.
TEST_F(AtomicFileTest, RecoveryCompletesACommittedSetAndUndoesAnyOther) {
    // The mark lists the target names, each ended by a NUL, with one more NUL closing the list:
    // "a.dat", NUL, "a.fre", NUL, NUL makes 13 bytes. The case "a mark cut short" drops the last
    // byte, so its list is never closed and recovery treats it as no mark.
    const std::string mark = std::string("a.dat\0a.fre\0\0", 13);
    const struct {
        const char* what;
        std::vector<std::pair<const char*, std::string>> leftovers; // name, contents
        const char* data;
        const char* channels;
    } cases[] = {
        {"temporaries without a mark",
         {{"a.dat.krv660-new", "new data"}, {"a.fre.krv660-new", "new ch"}},
         "old data",
         "old channels"},
        {"a mark cut short",
         {{"a.dat.krv660-new", "new data"},
          {"a.fre.krv660-new", "new ch"},
          {"a.dat.krv660-commit", mark.substr(0, 12)}},
         "old data",
         "old channels"},
        {"a mark with both temporaries",
         {{"a.dat.krv660-new", "new data"},
          {"a.fre.krv660-new", "new ch"},
          {"a.dat.krv660-commit", mark}},
         "new data",
         "new ch"},
        {"a mark after the first rename",
         {{"a.dat", "new data"}, {"a.fre.krv660-new", "new ch"}, {"a.dat.krv660-commit", mark}},
         "new data",
         "new ch"},
        {"a mark after every rename", {{"a.dat.krv660-commit", mark}}, "old data", "old channels"},
        {"temporaries of earlier versions",
         {{"a.dat.tmp123", "x"}, {"a.fre.tmp4294967295", "y"}},
         "old data",
         "old channels"},
        {"a mark naming files elsewhere",
         {{"a.dat.krv660-commit", std::string("../a.dat\0\0", 10)}},
         "old data",
         "old channels"},
    };
    // Each round writes the old pair again, since the previous case may have replaced it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.Write("a.dat", "old data");
        folder.Write("a.fre", "old channels");
        for (const auto& [name, contents] : c.leftovers)
            folder.Write(name, contents);
        // ExpectPair then also shows that recovery removed every leftover, mark included.
        EXPECT_FALSE(RecoverInterruptedWrite(Targets()));
        ExpectPair(c.data, c.channels);
    }

    // Files that merely look alike are not ours to remove.
    for (const char* name : {"a.dat.tmp", "a.dat.tmp12x", "b.dat.krv660-new", "a.dat.new"})
        folder.Write(name, "keep");
    EXPECT_FALSE(RecoverInterruptedWrite(Targets()));
    // Six entries are the two targets plus the four look-alikes, so none of the look-alikes was
    // removed.
    EXPECT_EQ(Names().size(), 6u);
}

TEST_F(AtomicFileTest, MarkThatCannotBeReadStopsRecovery) {
    folder.Write("a.fre.krv660-new", "new ch");
    // A folder where the mark should be cannot be read as a mark. Recovery reports an error, the
    // next write refuses to go on, and both the old target and the stray temporary stay untouched.
    fs::create_directory(folder.Path() / "a.dat.krv660-commit");
    EXPECT_NE(RecoverInterruptedWrite(Targets()), std::error_code{});
    EXPECT_NE(WriteFilesAtomically(NewPair()), std::error_code{});
    EXPECT_EQ(folder.Read("a.fre"), "old channels");
    EXPECT_EQ(folder.Read("a.fre.krv660-new"), "new ch");
}

} // namespace
} // namespace krv

// A save killed at any point (power lost, the program crashed) opens as the old files or the new
// ones, never as a data file of one save with the channels or tuning bytes of another.

#include "data_fixture.h"

#include "app/atomic_file.h"
#include "files/data_file.h"
#include "files/file_bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace krv::test {
namespace {

namespace fs = std::filesystem;

using Files = std::map<std::string, std::string>; // name -> contents

Files FilesIn(const fs::path& folder) {
    Files files;
    for (const auto& entry : fs::directory_iterator(folder))
        files[entry.path().filename().string()] = *ReadFileBytes(entry.path());
    return files;
}

void PutFiles(const fs::path& folder, const Files& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files)
        std::ofstream(folder / name, std::ios::binary)
            .write(bytes.data(), std::streamsize(bytes.size()));
}

// Runs `action` in a child process that is killed outright when `killHere` answers true for a
// write step it announces. True when the child was killed, false when it finished first.
bool KilledWhen(std::function<bool(WriteStep)> killHere, const std::function<bool()>& action) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        SetWriteStepHook([&killHere](WriteStep step, const fs::path&) {
            if (killHere(step))
                std::raise(SIGKILL);
            return std::error_code{};
        });
        _exit(action() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        ADD_FAILURE() << "cannot run a child process";
        return false;
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the action failed";
    return false;
}

// Kills at the step numbered `index` (0 the first one announced).
std::function<bool(WriteStep)> AtStepNumber(int index) {
    return [index, seen = 0](WriteStep) mutable { return seen++ == index; };
}

// Normal and factory mode, where the tuning bytes file is a third member of the set.
class SaveKillTest : public DataFixture, public ::testing::TestWithParam<bool> {
protected:
    SaveKillTest() {
        app.FactoryMode = GetParam();
        fs::create_directories(saves);
        fs::create_directories(folder.Path() / "reference");
        MakeGeneration("OLD", 3, 0x11);
        EXPECT_TRUE(SaveDataFile(Context(), file));
        oldFiles = FilesIn(saves);
        MakeGeneration("NEW", 5, 0x22);
        EXPECT_TRUE(SaveDataFile(Context(), folder.Path() / "reference" / "radio.dat"));
        newFiles = FilesIn(folder.Path() / "reference");
    }

    // Every channel name, the power-on message and the tuning bytes tell the generation.
    void MakeGeneration(const std::string& tag, int channels, std::uint8_t tuning) {
        codeplug.channels.ChannelCount = static_cast<std::int16_t>(channels);
        for (int k = 0; k < channels; ++k) {
            codeplug.channels.entries[k] = NewChannelRecord(k + 1);
            codeplug.channels.entries[k].Name.Assign(tag + std::to_string(k + 1));
        }
        codeplug.settings.option.PowerOnMessage.Assign(tag);
        document.FactoryTestData.fill(tuning);
    }

    bool Save() { return SaveDataFile(Context(), file).Succeeded(); }

    // Opens the file in a fresh program and says which generation it shows; the folder must then
    // hold exactly that generation's files.
    std::string OpenedGeneration() {
        DataFixture opened;
        opened.app.FactoryMode = GetParam();
        if (!OpenDataFile(opened.Context(), file))
            return "refused";
        const std::string tag = opened.codeplug.settings.option.PowerOnMessage.Stripped();
        const Files& expected = tag == "OLD" ? oldFiles : newFiles;
        EXPECT_EQ(FilesIn(saves), expected) << tag << ": the files on disk are not one save's";
        EXPECT_EQ(opened.codeplug.channels.ChannelCount, tag == "OLD" ? 3 : 5);
        for (int k = 0; k < opened.codeplug.channels.ChannelCount; ++k)
            EXPECT_EQ(opened.codeplug.channels.entries[k].Name.Stripped(),
                      tag + std::to_string(k + 1));
        if (GetParam()) {
            EXPECT_EQ(opened.document.FactoryTestData[0], tag == "OLD" ? 0x11 : 0x22);
        }
        return tag;
    }

    const fs::path saves = folder.Path() / "saves";
    const fs::path file = saves / "radio.dat";
    Files oldFiles;
    Files newFiles;
};

TEST_P(SaveKillTest, KilledSaveOpensAsTheOldOrTheNewFiles) {
    ASSERT_NE(oldFiles, newFiles);
    std::string seen; // one letter per kill point: o(ld) or n(ew)
    for (int step = 0;; ++step) {
        SCOPED_TRACE("killed at write step " + std::to_string(step));
        PutFiles(saves, oldFiles);
        const bool killed = KilledWhen(AtStepNumber(step), [&] { return Save(); });
        const std::string opened = OpenedGeneration();
        ASSERT_TRUE(opened == "OLD" || opened == "NEW") << opened;
        seen += opened == "OLD" ? 'o' : 'n';
        if (!killed)
            break;
        ASSERT_LT(step, 40) << "the save never ends";
    }
    // Old files until the new ones are all on disk, then new ones: never back. Kills after the
    // new files are complete but before or between the renames must be among them.
    EXPECT_EQ(seen.front(), 'o') << seen;
    EXPECT_EQ(seen.back(), 'n') << seen;
    EXPECT_EQ(seen.find('o', seen.find('n')), std::string::npos) << seen;
    EXPECT_GE(std::count(seen.begin(), seen.end(), 'n'), 3) << seen;
}

// The open that completes a half-renamed save may itself be killed; the next one finishes it.
TEST_P(SaveKillTest, KilledCompletionIsFinishedByTheNextOpen) {
    for (int step = 0;; ++step) {
        SCOPED_TRACE("open killed at step " + std::to_string(step));
        PutFiles(saves, oldFiles);
        int renames = 0;
        ASSERT_TRUE(
            KilledWhen([&](WriteStep now) { return now == WriteStep::Rename && ++renames == 2; },
                       [&] { return Save(); }));
        const bool killed = KilledWhen(AtStepNumber(step), [&] {
            DataFixture opened;
            opened.app.FactoryMode = GetParam();
            return OpenDataFile(opened.Context(), file).Succeeded();
        });
        EXPECT_EQ(OpenedGeneration(), "NEW");
        if (!killed)
            break;
        ASSERT_LT(step, 40) << "the open never ends";
    }
}

// A save over a half-renamed set completes it first, so its own files are whole.
TEST_P(SaveKillTest, NextSaveOverAnInterruptedOneIsWhole) {
    int renames = 0;
    ASSERT_TRUE(
        KilledWhen([&](WriteStep now) { return now == WriteStep::Rename && ++renames == 2; },
                   [&] { return Save(); }));
    MakeGeneration("OLD", 3, 0x11);
    ASSERT_TRUE(Save());
    EXPECT_EQ(OpenedGeneration(), "OLD");
}

INSTANTIATE_TEST_SUITE_P(Modes, SaveKillTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Factory" : "Normal"; });

} // namespace
} // namespace krv::test

#pragma once

// Runs the command line of the program folder in a temporary folder and collects what it says.

#include "app/temp_folder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace krv::test {

namespace fs = std::filesystem;

struct RunResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs `krv660 <args>` (or another program) of the program folder inside the temporary folder.
class CommandLineTest : public ::testing::Test {
protected:
    RunResult Run(const std::string& args, const std::string& name = "krv660") {
        const fs::path program = fs::path(KRV_BIN_DIR) / name;
        const std::string command = "cd '" + folder.Path().string() + "' && '" + program.string() +
                                    "' " + args + " >.stdout 2>.stderr </dev/null";
        const int status = std::system(command.c_str());
        RunResult result;
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = folder.Read(".stdout");
        result.err = folder.Read(".stderr");
        return result;
    }

    void ExpectSuccess(const std::string& args) {
        const RunResult result = Run(args);
        EXPECT_EQ(result.exitCode, 0) << args << "\n" << result.err;
        EXPECT_EQ(result.err, "") << args;
    }

    TempFolder folder;
};

} // namespace krv::test

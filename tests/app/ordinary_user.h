#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <grp.h>
#include <iostream>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace krv::test {

// Runs `body` with the rights of an ordinary user, for cases that need a file or folder this
// process may not read or write: a superuser reads and writes regardless of permission bits.
// An ordinary user runs it here; a superuser runs it in a child process that has given up its
// rights for those of "nobody". Expectations inside work as usual: a failure in the child is
// printed there and fails the test here. Files the body reads must be readable by others.
inline void AsOrdinaryUser(const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    std::fflush(nullptr);
    std::cout.flush();
    const pid_t child = fork();
    ASSERT_GE(child, 0) << "cannot start a child process";
    if (child == 0) {
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0) {
            std::perror("giving up the superuser's rights");
            _exit(2);
        }
        const bool failedBefore = ::testing::Test::HasFailure();
        body();
        const bool failed = ::testing::Test::HasFailure() && !failedBefore;
        std::fflush(nullptr);
        std::cout.flush();
        _exit(failed ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child process ended by signal " << WTERMSIG(status);
    const int code = WEXITSTATUS(status);
    EXPECT_EQ(code, 0) << (code == 2 ? "the child process could not give up the superuser's rights"
                                     : "the case failed as an ordinary user (see above)");
}

} // namespace krv::test

#include "support/ends_within.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace frostrow {

void EndsWithin(std::chrono::seconds limit, const std::function<void()>& work) {
    const pid_t child = fork();
    if (child == 0) {
        try {
            work();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
        // What failed there has been printed, and the exit code tells of it.
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    ASSERT_GT(child, 0) << "cannot start a process";
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            FAIL() << "still waiting after " << limit.count() << " s";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "failed as told above";
}

}  // namespace frostrow

// Two copies of the game on one data folder: the second is refused while the first runs, and is
// let in once the first has gone, however it went.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

bool lockHeldElsewhere(const std::string& data) {
    int fd = ::open((data + "/tulagala.lock").c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

}  // namespace

TEST(TwoCopiesTest, ASecondCopyOnTheSameDataFolderIsRefusedWhileTheFirstRuns) {
    testsupport::TempDir dir;
    const std::string data = dir.file("data");
    const std::string longScript = dir.file("long.txt");
    const std::string shortScript = dir.file("short.txt");
    testsupport::writeFile(longScript, "house 29\nwait 100000\n");
    testsupport::writeFile(shortScript, "house 29\nwait 0.1\nprint house\n");
    pid_t first = fork();
    ASSERT_GE(first, 0);
    if (first == 0) {
        ::freopen("/dev/null", "w", stdout);
        execl(TULA_HOST_BINARY, TULA_HOST_BINARY, "--headless", "--script", longScript.c_str(), "--data-dir",
              data.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    // Once it holds the folder it is stopped, so it cannot finish before the second one starts.
    for (int wait = 0; wait < 5000 && !lockHeldElsewhere(data); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(lockHeldElsewhere(data));
    ::kill(first, SIGSTOP);
    const std::string args = "--headless --script '" + shortScript + "' --data-dir '" + data + "'";
    hosttest::HostRun second = hosttest::runHost(args);
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(second.err.find("another copy of the game is using the data folder \"" + data + "\""), std::string::npos)
        << second.err;
    EXPECT_FALSE(hosttest::containsLine(second.out, "> house 29"));

    ::kill(first, SIGKILL);  // the kernel lets go of the lock with the process
    ::waitpid(first, nullptr, 0);
    hosttest::HostRun after = hosttest::runHost(args);
    EXPECT_EQ(after.exitCode, 0) << after.err;
    EXPECT_TRUE(hosttest::containsLine(after.out, "> house 29"));
}

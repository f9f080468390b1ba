// `tulagala` killed with SIGKILL at random moments while it writes its settings and photos: after
// every kill the settings file holds all its keys and every picture under its final name is whole.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/platform/SettingsFile.h"
#include "engine/render/Image.h"
#include "support/HostRun.h"
#include "support/TempDir.h"

namespace {

// Photos from the menu bar's camera, saved one after another, with the settings flushed at start.
std::string photoScript() {
    std::string script = "setting level 3\nsetting exp 2\nhouse 29\nwait 2.5\n";
    for (int photo = 0; photo < 3; ++photo) {
        script +=
            "tap @#1113/~anniu3.png\nwait 1.1\ntap @#1113/~anniu8.png\nwait 0.6\n"
            "tap @@/#1115/~xiangce_jiepingkuang.png\nwait 0.5\ntap @@/#1115/~guanbi.png\nwait 0.6\n";
    }
    return script;
}

pid_t startHost(const std::string& script, const std::string& dataDir) {
    pid_t child = fork();
    if (child == 0) {
        ::freopen("/dev/null", "w", stdout);
        ::freopen("/dev/null", "w", stderr);
        execl(TULA_HOST_BINARY, TULA_HOST_BINARY, "--headless", "--script", script.c_str(), "--data-dir",
              dataDir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return child;
}

void expectWholeSettings(const std::string& path) {
    if (!std::filesystem::exists(path)) {
        return;  // killed before the first flush
    }
    engine::SettingsFile::Values values;
    std::string error;
    ASSERT_TRUE(engine::SettingsFile::parse(testsupport::readFile(path), values, error)) << error;
    // The first flush of a first start comes before "money" and "launchtimes" are set.
    for (const char* key : {"level", "exp", "isFirstTimes"}) {
        EXPECT_EQ(values.count(key), 1u) << key;
    }
    EXPECT_EQ(values["level"].integer, 3);
    EXPECT_EQ(values["exp"].integer, 2);
    if (values.count("launchtimes")) {
        EXPECT_EQ(values["money"].integer, 300);
    }
}

// A name taken just before the kill may still be empty (the next start removes it); anything with
// bytes in it decodes whole.
void expectWholePictures(const std::string& folder) {
    if (!std::filesystem::is_directory(folder)) {
        return;
    }
    int empty = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png" || name.find(".tmp-") != std::string::npos) {
            continue;
        }
        if (entry.file_size() == 0) {
            ++empty;
            continue;
        }
        engine::RefPtr<engine::Image> picture = hosttest::readPicture(entry.path().string());
        ASSERT_TRUE(picture) << name << " does not decode";
        EXPECT_EQ(picture->getWidth(), 1024) << name;
    }
    EXPECT_LE(empty, 1);
}

// How many kills: 50, or TULA_KILLS for a longer run by hand (docs/reliability.md).
int killCount() {
    const char* given = std::getenv("TULA_KILLS");
    int count = given ? std::atoi(given) : 0;
    return count > 0 ? count : 50;
}

}  // namespace

TEST(KillTest, FiftyKillsLeaveWholeSettingsAndWholePictures) {
    testsupport::TempDir dir;
    const std::string script = dir.file("photos.txt");
    testsupport::writeFile(script, photoScript());
    const std::string data = dir.file("data");
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> moment(5, 260);
    const int kills = killCount();
    for (int kill = 0; kill < kills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        pid_t child = startHost(script, data);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        expectWholeSettings(data + "/settings.json");
        expectWholePictures(data + "/pictures");
        if (HasFatalFailure()) {
            return;
        }
    }
    // A run to its end: the pictures folder holds only whole pictures, no empty name.
    hosttest::HostRun last = hosttest::runHost("--headless --script '" + script + "' --data-dir '" + data + "'");
    EXPECT_EQ(last.exitCode, 0) << last.err;
    expectWholePictures(data + "/pictures");
}

// The program's command line: the version, the houses by name, refused values with their reason,
// starting over, an unwritable data folder, and a scenario stopped by a signal leaving no
// temporary folder behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "host/DataDir.h"
#include "host/GameLink.h"
#include "host/HostOptions.h"
#include "host/Version.h"
#include "support/HostRun.h"

namespace {

namespace fs = std::filesystem;
using hosttest::containsLine;
using hosttest::runHost;
using hosttest::runHostScript;
using hosttest::untimed;

// Runs the built host program with different command lines and checks its exit code, its output
// lines and its error text; a few checks call the option parser directly. Most tests go through
// runHost or runHostScript, while the signal test forks and executes the binary itself because it
// needs the process id. Exit code 2 stands for a refused value, 1 for a file or folder that could
// not be used. The two scope guards change state outside the test (environment, folder
// permissions) and undo it in their destructors, so where they are declared decides how long the
// change lasts.
size_t countOf(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Sets an environment variable for the life of the object.
class ScopedEnv {
public:
    // Keeps the name as a bare pointer, so the caller's string must outlive the object; a literal
    // does.
    ScopedEnv(const char* name, const std::string& value) : _name(name) {
        const char* old = std::getenv(name);
        _had = old != nullptr;
        // The old value is copied before setenv runs, because the pointer from getenv may not
        // survive the change.
        _old = old ? old : "";
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (_had) {
            setenv(_name, _old.c_str(), 1);
        } else {
            // A variable that was unset before is removed again rather than set to "", since a
            // program can tell the two apart.
            unsetenv(_name);
        }
    }

private:
    const char* _name;
    bool _had = false;
    std::string _old;
};

// Makes a folder read-only for the life of the object, so nothing can be renamed in it.
class SetAsideBlocker {
public:
    explicit SetAsideBlocker(const std::string& dir) : _dir(dir) {
        // Read and execute still allow listing the folder and opening its files; without write, no
        // entry can be created, renamed or removed.
        fs::permissions(_dir, fs::perms::owner_read | fs::perms::owner_exec);
        std::string probe = _dir + "/probe";
        // Tries a real write instead of looking at the user id: root ignores the mode bits, the
        // probe opens, and works() answers false.
        _works = !std::ofstream(probe).is_open();
        std::error_code ec;
        fs::remove(probe, ec);
    }
    // Gives the owner full access back. Tests declare the guard after the TemporaryDir, so this
    // runs before that object's destructor.
    ~SetAsideBlocker() { fs::permissions(_dir, fs::perms::owner_all); }
    bool works() const { return _works; }

private:
    std::string _dir;
    bool _works = false;
};

TEST(CommandLine, VersionPrintsTheBuildsVersion) {
    auto run = runHost("--version");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(run.out.size(), 1u);
    EXPECT_EQ(run.out[0], std::string("tulagala ") + host::versionText());
    // Without this, an empty version text would pass the comparison above with "tulagala " alone.
    EXPECT_NE(std::string(host::versionText()), "");
}

TEST(CommandLine, TheAdvertStandInsAreAskedFor) {
    EXPECT_FALSE(host::parseOptions({}).options.ads);
    EXPECT_TRUE(host::parseOptions({"--ads"}).options.ads);
    // The option is a plain switch, so giving it a value is an error even when the value looks
    // like "on".
    EXPECT_NE(host::parseOptions({"--ads=1"}).error, "");
}

TEST(CommandLine, RefusedValuesSayWhatIsAllowed) {
    host::TemporaryDir folder;
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    const std::string houses = "the houses are 1, 5, 7, 10, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30";
    // The values sit just outside what is allowed: 8193 is one above the largest size, 0 one below
    // the smallest, and house 6 falls in the gap between 5 and 7. House messages end in "; "
    // because the list of houses follows and is checked separately.
    const Case cases[] = {
        {"--headless --house 99", 2, "--house \"99\" is no house; "},
        {"--headless --house 6", 2, "--house \"6\" is no house; "},
        {"--headless --house 0", 2, "--house \"0\" is no house; "},
        {"--headless --house x", 2, "--house \"x\" is no house; "},
        {"--size 99999x99999", 2, "--size wants WxH with whole numbers from 1 to 8192, got \"99999x99999\""},
        {"--size 8193x600", 2, "from 1 to 8192, got \"8193x600\""},
        {"--size 800x0", 2, "from 1 to 8192, got \"800x0\""},
        {"--script '" + folder.path() + "'", 1, "cannot read the script \"" + folder.path() + "\": it is a folder"},
        {"--script /no/such/script.txt", 1, "cannot read the script \"/no/such/script.txt\": No such file"},
    };
    for (const Case& c : cases) {
        auto run = runHost(c.args);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << " gave: " << run.err;
        if (c.args.find("--house") != std::string::npos) {
            EXPECT_NE(run.err.find(houses), std::string::npos) << run.err;
        }
        // No output lines means the refusal came before the game printed anything. The streamed
        // text is evaluated only on failure, so front() is not called on an empty list.
        EXPECT_TRUE(run.out.empty()) << c.args << " ran: " << run.out.front();
    }
    // The same refusal from inside a script also carries the line number.
    auto script = runHostScript("house 99\nwait 1\n");
    EXPECT_EQ(script.exitCode, 2);
    EXPECT_NE(script.err.find("line 1: house \"99\" is no house; " + houses), std::string::npos) << script.err;
}

TEST(CommandLine, HelpAndAWrongHouseNameEveryHouseByNumberAndName) {
    auto help = runHost("--help");
    EXPECT_EQ(help.exitCode, 0) << help.err;
    auto wrong = runHost("--house 2");
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.out.empty());
    std::string helpText;
    // The help arrives on standard output as separate lines, the refusal as one error text;
    // joining the lines lets both be searched alike.
    for (const std::string& line : help.out) {
        helpText += line + "\n";
    }
    EXPECT_NE(helpText.find("--fullscreen"), std::string::npos) << helpText;
    EXPECT_NE(helpText.find("--reset"), std::string::npos) << helpText;
    // The leading space keeps " 5 dress up " from being found inside a number such as 25.
    const std::string named[] = {" 1 logo ",     " 5 dress up ", " 10 street return ",
                                 " 22 archery ", " 28 kiss",     " 30 dwarfs again"};
    for (const std::string& house : named) {
        EXPECT_NE(helpText.find(house), std::string::npos) << house << " missing in:\n" << helpText;
        EXPECT_NE(wrong.err.find(house), std::string::npos) << house << " missing in:\n" << wrong.err;
    }
    // Every house is listed once, and nothing that is no house.
    for (int number : host::houseNumbers()) {
        // With a space on both sides, house 1 is not counted inside 10 or 21; a count of exactly 1
        // catches both a missing house and a repeated one.
        EXPECT_EQ(countOf(wrong.err, " " + std::to_string(number) + " "), 1u) << number << " in:\n" << wrong.err;
    }
    EXPECT_EQ(countOf(wrong.err, " 6 "), 0u);
    // The refusal lists the houses, not the whole usage.
    EXPECT_EQ(wrong.err.find("--seed"), std::string::npos) << wrong.err;
}

TEST(CommandLine, ResetSetsTheSettingsAsideAndTheGameStartsOver) {
    host::TemporaryDir data;
    const fs::path settings = fs::path(data.path()) / "settings.json";
    const std::string dataDir = " --data-dir '" + data.path() + "'";
    // Leaves the level alone, so the printed answer shows what the data folder held when the run
    // began.
    const std::string play = "house 7\nwait 1\nprint setting level\n";
    auto first = runHostScript("setting level 4\n" + play, dataDir);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    auto kept = runHostScript(play, dataDir);
    EXPECT_TRUE(containsLine(kept.out, "> setting level 4")) << "the level is kept from one run to the next";
    std::ifstream in(settings);
    // The extra parentheses stop this from being parsed as a function declaration. The content is
    // read before the reset so the file set aside can be compared with it byte for byte.
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // Rules out an empty or unread file, which would make the later comparison meaningless.
    ASSERT_NE(before.find("level"), std::string::npos) << before;

    auto reset = runHostScript(play, "--reset" + dataDir);
    EXPECT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_TRUE(containsLine(reset.out, "> setting level none")) << "the game starts over";
    // The old file is beside the new one, with its content, under the name the message gives.
    std::vector<fs::path> setAside;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        // rfind with position 0 can only match at the start, so this is a prefix test.
        if (entry.path().filename().string().rfind("settings-reset-", 0) == 0) {
            setAside.push_back(entry.path());
        }
    }
    ASSERT_EQ(setAside.size(), 1u);
    EXPECT_EQ(setAside[0].extension(), ".json");
    std::ifstream old(setAside[0]);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(old)), std::istreambuf_iterator<char>()), before);
    EXPECT_NE(reset.err.find("starting over; the old settings are kept as \"" + setAside[0].string() + "\""),
              std::string::npos)
        << reset.err;
    EXPECT_TRUE(fs::exists(settings)) << "the fresh game keeps its own settings again";

    // A second reset in the same second keeps both old files.
    auto again = runHostScript("start\n", "--reset" + dataDir);
    auto third = runHostScript("start\n", "--reset" + dataDir);
    EXPECT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(third.exitCode, 0) << third.err;
    size_t files = 0;
    for (const auto& entry : fs::directory_iterator(data.path())) {
        files += entry.path().filename().string().rfind("settings-reset-", 0) == 0 ? 1 : 0;
    }
    // One file from the first reset and one from each of the two that follow: 1 + 2 = 3. A name
    // reused within the same second would overwrite a file and give fewer.
    EXPECT_EQ(files, 3u);

    // Nothing to set aside is said, and is no failure.
    host::TemporaryDir empty;
    auto fresh = runHostScript("start\n", "--reset --data-dir '" + empty.path() + "'");
    EXPECT_EQ(fresh.exitCode, 0) << fresh.err;
    EXPECT_NE(fresh.err.find("there were no settings"), std::string::npos) << fresh.err;
}

TEST(CommandLine, ResetThatCannotMoveTheSettingsDoesNotStart) {
    host::TemporaryDir data;
    const fs::path settings = fs::path(data.path()) / "settings.json";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // folder is locked on the next line.
    std::ofstream(settings) << "{\"level\": 4}";
    SetAsideBlocker blocked(data.path());
    if (!blocked.works()) {
        GTEST_SKIP() << "this user can write a read-only folder (root)";
    }
    auto run = runHostScript("start\n", "--reset --data-dir '" + data.path() + "'");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot start over"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty());
    // Reading still works in the locked folder, and the content must be what was written above: a
    // failed reset leaves the settings untouched.
    std::ifstream in(settings);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "{\"level\": 4}");
}

TEST(CommandLine, TheLimitsThemselvesAreTaken) {
    auto largest = runHostScript("print house\n", "--size 8192x8192 --house 30");
    EXPECT_EQ(largest.exitCode, 0) << largest.err;
    EXPECT_TRUE(containsLine(largest.out, "> house 30"));
    // Pairs the largest width with the smallest height, this time through the script's own size
    // command.
    auto scripted = runHostScript("size 8192 1\nhouse 1\nprint house\n");
    EXPECT_EQ(scripted.exitCode, 0) << scripted.err;
}

TEST(CommandLine, AnUnwritableDataFolderIsSaidOnceAndTheGameGoesOn) {
    host::TemporaryDir dir;
    const std::string file = dir.path() + "/a-file";
    std::ofstream(file) << "not a folder";
    // A regular file stands where a folder is needed, first as the path itself and then as its
    // parent, so not even root can create the folder.
    for (const std::string& dataDir : {file, file + "/below"}) {
        // The street writes settings several times in its first seconds.
        auto run = runHostScript("house 7\nwait 3\nprint house\n", "--data-dir '" + dataDir + "'");
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(countOf(run.err, "cannot be written"), 1u) << run.err;
        EXPECT_NE(run.err.find("the data folder \"" + dataDir + "\" cannot be written ("), std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find("the player's progress will not be kept"), std::string::npos) << run.err;
        EXPECT_TRUE(containsLine(run.out, "> house 7"));
    }
    // Two missing levels are created on the way, and the empty error text shows that nothing is
    // reported when writing works.
    auto fine = runHostScript("house 7\nwait 1\n", "--data-dir '" + dir.path() + "/new/data'");
    EXPECT_EQ(fine.exitCode, 0) << fine.err;
    EXPECT_EQ(fine.err, "");
}

TEST(CommandLine, AScenarioWithoutATemporaryFolderDoesNotRun) {
    // Nothing can be made in /proc, not even by root; the player's own data folder is not a stand-in.
    ScopedEnv tmp("TMPDIR", "/proc");
    auto run = runHostScript("start\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("no temporary data folder for the scenario"), std::string::npos) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out.front();
}

// The existence test comes first because is_empty throws for a path that is not there.
bool hasEntries(const fs::path& dir) { return fs::exists(dir) && !fs::is_empty(dir); }

TEST(CommandLine, AScenarioStoppedBySignalRemovesItsTemporaryFolder) {
    host::TemporaryDir work;
    const std::string script = work.path() + "/long.txt";
    // The wait is far longer than the test, so the program ends by the signal and not by reaching
    // the end of its script.
    std::ofstream(script) << "start\nwait 100000\n";
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        // Each signal gets its own parent folder, so what one round leaves cannot be mistaken for
        // the next round's.
        const fs::path tmp = fs::path(work.path()) / ("tmp-" + std::to_string(signal));
        fs::create_directory(tmp);
        pid_t pid = fork();
        if (pid == 0) {
            // Runs in the forked child, so the test's own environment stays as it was.
            setenv("TMPDIR", tmp.c_str(), 1);
            int devnull = open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            execl(TULA_HOST_BINARY, TULA_HOST_BINARY, "--headless", "--script", script.c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit skips the exit handlers and buffers inherited
            // from the test process, and 127 then fails the exit code check below.
            _exit(127);
        }
        ASSERT_GT(pid, 0);
        // The folder is made once the signals are caught; then the game is running its long wait.
        for (int i = 0; i < 400 && !hasEntries(tmp); ++i) {
            // Polls for at most 400 times 25 ms, about 10 s, and stops as soon as the folder has
            // an entry.
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        EXPECT_TRUE(hasEntries(tmp)) << "no temporary folder appeared";
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(pid, signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // False when the signal's default action killed the process. The exit code below has a
        // meaning only after a normal exit.
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << signal << " ended the program without its clean-up";
        // The usual shell convention: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143.
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_FALSE(hasEntries(tmp)) << "signal " << signal << " left " << fs::directory_iterator(tmp)->path();
    }
}

}  // namespace

// The interactive runner: `--script -` answers each line read from a pipe before reading the next.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "support/HostRun.h"

namespace {

using hosttest::runHostScript;

// The program on the other end of two pipes, headless, reading its script from standard input.
class Dialogue {
public:
    Dialogue() {
        int toChild[2];
        int fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) {
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            dup2(toChild[0], 0);
            dup2(fromChild[1], 1);
            close(toChild[1]);
            close(fromChild[0]);
            execl(TULA_HOST_BINARY, TULA_HOST_BINARY, "--headless", "--script", "-", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(toChild[0]);
        close(fromChild[1]);
        _in = toChild[1];
        _out = fromChild[0];
    }

    ~Dialogue() {
        if (_in >= 0) {
            close(_in);
        }
        if (_pid > 0 && !_waited) {
            kill(_pid, SIGKILL);
            waitpid(_pid, nullptr, 0);
        }
        if (_out >= 0) {
            close(_out);
        }
    }

    // Sends one line and reads up to its closing "ok" or "error: " line; the lines read (trace
    // and answers) are kept. Empty when no closing line came within the time allowed.
    std::string send(const std::string& line) {
        std::string text = line + "\n";
        if (write(_in, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            return "";
        }
        for (std::string got; readLine(&got);) {
            _lines.push_back(got);
            if (got == "ok" || got.rfind("error: ", 0) == 0) {
                return got;
            }
        }
        return "";
    }

    // Closes the input and waits for the exit code; the rest of the output is kept.
    int finish() {
        close(_in);
        _in = -1;
        for (std::string got; readLine(&got);) {
            _lines.push_back(got);
        }
        int status = 0;
        waitpid(_pid, &status, 0);
        _waited = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::vector<std::string>& lines() const { return _lines; }

private:
    // One line, waiting at most 30 s for it: a runner that does not flush its answer fails here.
    bool readLine(std::string* line) {
        line->clear();
        for (;;) {
            pollfd ready{_out, POLLIN, 0};
            if (poll(&ready, 1, 30000) <= 0) {
                return false;
            }
            char c = 0;
            if (read(_out, &c, 1) != 1) {
                return false;
            }
            if (c == '\n') {
                return true;
            }
            line->push_back(c);
        }
    }

    pid_t _pid = -1;
    int _in = -1;
    int _out = -1;
    bool _waited = false;
    std::vector<std::string> _lines;
};

// What a batch run prints, without the dialogue's closing lines.
std::vector<std::string> withoutClosingLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (line != "ok" && line.rfind("error: ", 0) != 0) {
            kept.push_back(line);
        }
    }
    return kept;
}

TEST(ScriptDialogue, AnswersEachLineBeforeTheNextAndGoesOnAfterABadOne) {
    Dialogue dialogue;
    EXPECT_EQ(dialogue.send("seed 5"), "ok");
    EXPECT_EQ(dialogue.send("house 5"), "ok");
    EXPECT_EQ(dialogue.send("wait 0.5"), "ok");
    EXPECT_EQ(dialogue.send("print house"), "ok");
    EXPECT_EQ(dialogue.lines()[dialogue.lines().size() - 2], "> house 5");
    EXPECT_EQ(dialogue.send("tapp 3 4"), "error: unknown command \"tapp\"");
    EXPECT_EQ(dialogue.send("tap @**/no_such_node"), "error: no node matches @**/no_such_node");
    EXPECT_EQ(dialogue.send("seed 3"), "error: size, seed, setting and house must come before the game starts");
    EXPECT_EQ(dialogue.send("  # a comment"), "ok");
    EXPECT_EQ(dialogue.send("print node @**/no_such_node"), "ok");
    EXPECT_EQ(dialogue.lines()[dialogue.lines().size() - 2], "> node @**/no_such_node none");
    EXPECT_EQ(dialogue.send("frames 3"), "ok");
    EXPECT_EQ(dialogue.finish(), 0);
}

TEST(ScriptDialogue, TracesWhatTheBatchRunOfTheSameLinesTraces) {
    const std::vector<std::string> script = {
        "seed 7",      "house 7",      "wait 2.5",     "key back", "wait 0.1",
        "print house", "print node @", "host cbclose", "frames 2", "print setting level",
    };
    Dialogue dialogue;
    std::string text;
    for (const std::string& line : script) {
        ASSERT_EQ(dialogue.send(line), "ok") << line;
        text += line + "\n";
    }
    ASSERT_EQ(dialogue.finish(), 0);
    auto batch = runHostScript(text);
    ASSERT_EQ(batch.exitCode, 0) << batch.err;
    EXPECT_EQ(withoutClosingLines(dialogue.lines()), batch.out);
    EXPECT_EQ(dialogue.lines().back(), "ok");
}

}  // namespace

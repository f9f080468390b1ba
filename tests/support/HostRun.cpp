/*
 * Runs the built program through the shell with its two output streams sent to temporary files,
 * then reads those files back into a HostRun and removes them. runHostScript saves its script to
 * another temporary file and goes through runHost, so both give the same kind of result.
 * readPicture stands apart and decodes a picture from its bytes.
 */
#include "support/HostRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace hosttest {

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string tempPath(const char* suffix) {
    char pattern[] = "/tmp/tulagala-test-XXXXXX";
    int fd = mkstemp(pattern);
    if (fd >= 0) {
        close(fd);
        std::remove(pattern);
    }
    return std::string(pattern) + suffix;
}

}  // namespace

HostRun runHost(const std::string& args, const std::string& workDir) {
    std::string outPath = tempPath(".out");
    std::string errPath = tempPath(".err");
    std::string command = std::string("'") + TULA_HOST_BINARY + "' " + args + " >'" + outPath + "' 2>'" + errPath + "'";
    if (!workDir.empty()) {
        // The && keeps the program from starting when the folder cannot be entered. The output
        // paths are absolute, so the cd does not move them.
        command = "cd '" + workDir + "' && " + command;
    }
    int status = std::system(command.c_str());
    HostRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream out(readAll(outPath));
    for (std::string line; std::getline(out, line);) {
        run.out.push_back(line);
    }
    run.err = readAll(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

HostRun runHostScript(const std::string& script, const std::string& extraArgs) {
    std::string scriptPath = tempPath(".txt");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program reads it.
    std::ofstream(scriptPath) << script;
    HostRun run = runHost("--headless --script '" + scriptPath + "' " + extraArgs);
    std::remove(scriptPath.c_str());
    return run;
}

engine::RefPtr<engine::Image> readPicture(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::RefPtr<engine::Image> image(new engine::Image());
    // Drops the reference that came with new, leaving the RefPtr as the owner.
    image->release();
    if (bytes.empty() || !image->initWithImageData(bytes.data(), bytes.size())) {
        return engine::RefPtr<engine::Image>();
    }
    return image;
}

}  // namespace hosttest

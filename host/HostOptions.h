// The command-line options of `tulagala` and their parser.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Size.h"

namespace host {

struct HostOptions {
    engine::Size size{1024, 768};
    std::optional<long long> seed;
    std::string dataDir;
    std::string assetsDir;
    std::optional<int> house;
    bool trace = false;
    bool stats = false;
    bool headless = false;
    std::string script;
    bool help = false;
};

struct OptionsResult {
    HostOptions options;
    // Empty when the command line was understood.
    std::string error;
};

OptionsResult parseOptions(const std::vector<std::string>& args);
// Parses "WxH" with positive whole numbers.
std::optional<engine::Size> parseSize(const std::string& text);
const char* usageText();

}  // namespace host

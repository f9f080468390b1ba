// The command-line options of `tulagala` and their parser.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/render/RenderTarget.h"

namespace host {

// The largest window side: what the renderer draws into off screen.
constexpr int kMaxWindowSide = engine::RenderTarget::MAX_SIDE;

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
    // The desktop draws the advert stand-ins; without it, no advert network answers.
    bool ads = false;
    // The desktop window starts full screen (F11 toggles it).
    bool fullscreen = false;
    // The settings are set aside in the data folder and the game starts over.
    bool reset = false;
    bool help = false;
    bool version = false;
};

struct OptionsResult {
    HostOptions options;
    // Empty when the command line was understood.
    std::string error;
    // The error is a start house that is no house: the houses are listed with it.
    bool wrongHouse = false;
};

OptionsResult parseOptions(const std::vector<std::string>& args);
// Parses "WxH" with whole numbers from 1 to kMaxWindowSide.
std::optional<engine::Size> parseSize(const std::string& text);
// "1 to 8192": the sides a window may have, for messages.
std::string windowSideRange();
// The refusal of a start house that is not one of the game's houses.
std::string noHouseMessage(const std::string& given);
// The houses with their numbers and short names, a few to a line: "  28 kiss".
std::string houseListText();
// The options, then the houses.
std::string usageText();

}  // namespace host

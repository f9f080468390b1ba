/*
 * Turns the command line into HostOptions and builds the help and refusal texts that go with it.
 * Arguments are read left to right, and each option goes to a helper for values or for flags,
 * which writes into the options and returns an empty string, or returns a message that ends the
 * reading. Options read before an error keep their values in the result. The game's own house
 * table supplies both the check of a start house and the printed list, so the two agree.
 */
#include "host/HostOptions.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/FileUtils.h"
#include "host/GameLink.h"
#include "host/TextNumbers.h"

namespace host {

namespace {

const char* const kUsage =
    "usage: tulagala [options]\n"
    "  --headless         no window (also when there is no display)\n"
    "  --script FILE      run a scenario (\"-\": commands from standard input, each\n"
    "                     answered); in the window when there is a display\n"
    "  --size WxH         window size in pixels (default 1024x768)\n"
    "  --seed N           seed of the random source (default: the time)\n"
    "  --data-dir DIR     where settings and pictures are kept\n"
    "  --assets DIR       the asset pack to read\n"
    "  --house N          start at house N instead of the logo\n"
    "  --ads              draw the advert stand-ins in the window\n"
    "  --fullscreen       start full screen (F11 toggles it)\n"
    "  --reset            start over: the settings are set aside in the data folder\n"
    "  --trace            print the trace on standard output\n"
    "  --stats            print frame figures at exit\n"
    "  --version          the program's version\n"
    "  --help             this text\n";

// Keep this in step with applyValue: a name listed here without a branch of its own there would be
// handled as --assets.
bool isValueOption(const std::string& name) {
    return name == "--script" || name == "--size" || name == "--seed" || name == "--data-dir" || name == "--assets" ||
           name == "--house";
}

std::string applyValue(HostOptions& o, const std::string& name, const std::string& value) {
    if (name == "--script") {
        o.script = value;
    } else if (name == "--size") {
        auto size = parseSize(value);
        if (!size) {
            return "--size wants WxH with whole numbers from " + windowSideRange() + ", got \"" + value + "\"";
        }
        o.size = *size;
    } else if (name == "--seed") {
        auto seed = parseInteger(value);
        if (!seed) {
            return "--seed wants a whole number, got \"" + value + "\"";
        }
        o.seed = *seed;
    } else if (name == "--house") {
        auto house = parseInteger(value);
        // The check sees the full long long, so a number too big for int is judged before the cast
        // can narrow it.
        if (!house || !isHouse(*house)) {
            return "--house " + noHouseMessage(value);
        }
        o.house = static_cast<int>(*house);
    } else if (name == "--data-dir") {
        // Taken as given, without a check that the folder exists, unlike the asset folder below.
        o.dataDir = value;
    } else if (!engine::FileUtils::isDirectory(value)) {
        return "--assets wants the folder of an asset pack; \"" + value + "\" is not a folder";
    } else {
        o.assetsDir = value;
    }
    return "";
}

std::string applyFlag(HostOptions& o, const std::string& name) {
    if (name == "--headless") {
        o.headless = true;
    } else if (name == "--trace") {
        o.trace = true;
    } else if (name == "--stats") {
        o.stats = true;
    } else if (name == "--ads") {
        o.ads = true;
    } else if (name == "--fullscreen") {
        o.fullscreen = true;
    } else if (name == "--reset") {
        o.reset = true;
    } else if (name == "--version") {
        o.version = true;
    } else if (name == "--help" || name == "-h") {
        o.help = true;
    } else {
        return "unknown option \"" + name + "\"";
    }
    return "";
}

// Ends the line of a table without the padding of its last cell.
void endLine(std::string& text) {
    // Cuts back to the last character that is not a space. For a text of spaces alone the search
    // gives npos, and npos + 1 wraps to 0, so everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    text += '\n';
}

}  // namespace

std::optional<engine::Size> parseSize(const std::string& text) {
    // Either case of the letter separates the sides: "800X600" splits into "800" and "600".
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) {
        return std::nullopt;
    }
    auto w = parseInteger(text.substr(0, x));
    auto h = parseInteger(text.substr(x + 1));
    // The limits are compared as whole numbers, before the conversion to float. "0x600" is
    // refused, while a side of exactly kMaxWindowSide passes.
    if (!w || !h || *w <= 0 || *h <= 0 || *w > kMaxWindowSide || *h > kMaxWindowSide) {
        return std::nullopt;
    }
    return engine::Size(static_cast<float>(*w), static_cast<float>(*h));
}

OptionsResult parseOptions(const std::vector<std::string>& args) {
    OptionsResult result;
    // The first error ends the loop, so later arguments can neither replace the message nor clear
    // wrongHouse.
    for (size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        size_t eq = name.find('=');
        // Only the first '=' splits, so "--data-dir=/a=b" gives the value "/a=b". Names without
        // the two dashes are left whole.
        if (name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        if (!isValueOption(name)) {
            result.error = hasInlineValue ? "option \"" + name + "\" takes no value" : applyFlag(result.options, name);
            continue;
        }
        if (!hasInlineValue) {
            if (i + 1 >= args.size()) {
                result.error = "option \"" + name + "\" needs a value";
                continue;
            }
            // Stepping i keeps the value from being read as an option. It is taken whatever it
            // looks like: "--script --trace" names a script called "--trace".
            value = args[++i];
        }
        result.error = applyValue(result.options, name, value);
        // Set only when a given house was refused; "--house" as the last argument has left the
        // loop body above and keeps it false.
        result.wrongHouse = name == "--house" && !result.error.empty();
    }
    return result;
}

std::string windowSideRange() { return "1 to " + std::to_string(kMaxWindowSide); }

std::string noHouseMessage(const std::string& given) {
    return "\"" + given + "\" is no house; the houses are " + houseNumbersText();
}

std::string houseListText() {
    constexpr int kPerLine = 3;
    std::string text;
    int inLine = 0;
    for (int number : houseNumbers()) {
        char cell[64];
        // A cell is 21 characters for numbers of up to four digits and names of up to 16: "  28
        // kiss" and twelve spaces. snprintf cuts off a cell that would overflow the buffer.
        std::snprintf(cell, sizeof cell, "%4d %-16s", number, houseShortName(number).c_str());
        text += cell;
        if (++inLine == kPerLine) {
            inLine = 0;
            endLine(text);
        }
    }
    // Closes a last line that is not full: seven houses make lines of 3, 3 and 1.
    if (inLine != 0) {
        endLine(text);
    }
    return text;
}

std::string usageText() { return std::string(kUsage) + "houses (--house N):\n" + houseListText(); }

}  // namespace host

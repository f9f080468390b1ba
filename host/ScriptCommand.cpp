/*
 * Turns one line of script text into a ScriptCommand or an error message, without running
 * anything. A LineParser serves one line: it splits it into tokens, picks a parse method by the
 * first word, and that method fills _cmd while checking counts and ranges. The helpers return
 * false through fail, so checks chain with && and stop at the first failure. Counts must be
 * checked before numbers are read, because wholeNumber, windowSide and seconds index the tokens
 * directly and leave that to their caller.
 */
#include "host/ScriptCommand.h"

#include <map>
#include <sstream>

#include "engine/events/KeyCode.h"
#include "host/GameLink.h"
#include "host/HostOptions.h"
#include "host/TextNumbers.h"

namespace host {

namespace {

using Kind = ScriptCommand::Kind;

// Splits on white space; a token that starts with '#' starts a comment.
std::vector<std::string> tokenize(const std::string& line) {
    std::vector<std::string> tokens;
    std::istringstream in(line);
    std::string token;
    while (in >> token) {
        if (token[0] == '#') {
            break;
        }
        tokens.push_back(token);
    }
    return tokens;
}

// The text after the first n tokens, without surrounding spaces or a trailing comment.
std::string restAfterTokens(const std::string& line, size_t n) {
    size_t pos = 0;
    // Each turn skips blanks, then one word. For "setting name a  b # c" and n = 2, pos ends just
    // after "name" and the result is "a  b", inner spaces kept.
    for (size_t i = 0; i < n; ++i) {
        pos = line.find_first_not_of(" \t", pos);
        pos = line.find_first_of(" \t", pos);
    }
    // The line ended with one of the skipped words; once pos is npos, further searches leave it
    // there.
    if (pos == std::string::npos) {
        return "";
    }
    std::string rest = line.substr(pos);
    size_t comment = std::string::npos;
    for (size_t i = 0; i < rest.size(); ++i) {
        // Same rule as tokenize: '#' counts only at the start of a word, so "a#b" stays whole.
        if (rest[i] == '#' && (i == 0 || rest[i - 1] == ' ' || rest[i - 1] == '\t')) {
            comment = i;
            break;
        }
    }
    rest = rest.substr(0, comment);
    // '\r' is trimmed as well, so a Windows line ending does not get into the value.
    size_t first = rest.find_first_not_of(" \t\r");
    size_t last = rest.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : rest.substr(first, last - first + 1);
}

// Used for one line only: _cmd and _error fill up during parse and are not reset.
class LineParser {
public:
    LineParser(const std::string& line, int lineNumber) : _line(line), _tokens(tokenize(line)) {
        _cmd.line = lineNumber;
    }

    ParseResult parse();

private:
    // Keeps the first message, so a caller may add a broader one without hiding the helper's. The
    // result is always false, so that it can be returned directly.
    bool fail(const std::string& message) {
        if (_error.empty()) {
            _error = message;
        }
        return false;
    }
    bool expectCount(size_t count, const char* usage);
    bool wholeNumber(size_t index, const char* what, long long minValue, long long* out);
    bool windowSide(size_t index, const char* what, long long* out);
    bool seconds(size_t index, const char* what, double* out);
    // Reads a point at token index; advances index by the tokens used.
    bool point(size_t& index, const char* usage);
    bool parseCommand(const std::string& name);
    bool parseSetup(const std::string& name);
    bool parseTime(const std::string& name);
    bool parseTouch(const std::string& name);
    bool parseKey();
    bool parseHost();
    bool parsePrint();
    bool parseSnapshot();
    bool simple(Kind kind, const char* usage) {
        _cmd.kind = kind;
        return expectCount(1, usage);
    }

    // Kept beside the tokens because a setting's value needs its inner spaces as written.
    std::string _line;
    std::vector<std::string> _tokens;
    ScriptCommand _cmd;
    std::string _error;
};

// A blank or comment line gives neither a command nor an error. A failure without a message means
// that no branch knew the first word, hence the unknown-command text.
ParseResult LineParser::parse() {
    if (_tokens.empty()) {
        return {};
    }
    if (!parseCommand(_tokens[0])) {
        return {std::nullopt, _error.empty() ? "unknown command \"" + _tokens[0] + "\"" : _error};
    }
    return {_cmd, ""};
}

// The count includes the command word itself: "size W H" is 3, "host cbclose" is 2.
bool LineParser::expectCount(size_t count, const char* usage) {
    if (_tokens.size() != count) {
        return fail(std::string("wrong arguments: expected \"") + usage + "\"");
    }
    return true;
}

// index must be below the token count. The message mentions a lower bound only when minValue is 0
// or more; a value under a negative bound gets the plain wording.
bool LineParser::wholeNumber(size_t index, const char* what, long long minValue, long long* out) {
    auto value = parseInteger(_tokens[index]);
    if (!value || *value < minValue) {
        return fail(std::string(what) + " must be a whole number" + (minValue >= 0 ? " of 0 or more" : "") +
                    ", got \"" + _tokens[index] + "\"");
    }
    *out = *value;
    return true;
}

bool LineParser::windowSide(size_t index, const char* what, long long* out) {
    auto value = parseInteger(_tokens[index]);
    if (!value || *value < 1 || *value > kMaxWindowSide) {
        return fail(std::string(what) + " must be a whole number from " + windowSideRange() + ", got \"" +
                    _tokens[index] + "\"");
    }
    *out = *value;
    return true;
}

bool LineParser::seconds(size_t index, const char* what, double* out) {
    auto value = parseReal(_tokens[index]);
    if (!value || *value < 0) {
        return fail(std::string(what) + " must be seconds (0 or more), got \"" + _tokens[index] + "\"");
    }
    *out = *value;
    return true;
}

// Takes one token for "@PATH" or two for "X Y" and moves index past them, so that calls can follow
// each other. On failure index stays where it was and no point is added.
bool LineParser::point(size_t& index, const char* usage) {
    if (index >= _tokens.size()) {
        return fail(std::string("wrong arguments: expected \"") + usage + "\"");
    }
    ScriptPoint p;
    if (_tokens[index][0] == '@') {
        std::string why;
        p.path = NodePath::parse(_tokens[index], &why);
        if (!p.path) {
            return fail("bad node path \"" + _tokens[index] + "\": " + why);
        }
        ++index;
    } else {
        auto x = parseReal(_tokens[index]);
        // The second number may be absent, so its index is checked before the token is read.
        auto y = index + 1 < _tokens.size() ? parseReal(_tokens[index + 1]) : std::nullopt;
        if (!x || !y) {
            return fail(std::string("wrong arguments: expected \"") + usage + "\" with numbers or a node path");
        }
        p.x = static_cast<float>(*x);
        p.y = static_cast<float>(*y);
        index += 2;
    }
    _cmd.points.push_back(std::move(p));
    return true;
}

// Each branch has to report its own failures through fail: a false without a message is read by
// parse as an unknown command, which is meant for the last line here.
bool LineParser::parseCommand(const std::string& name) {
    if (name == "size" || name == "seed" || name == "setting" || name == "house") {
        return parseSetup(name);
    }
    if (name == "start") {
        return simple(Kind::START, "start");
    }
    if (name == "wait" || name == "frames") {
        return parseTime(name);
    }
    if (name == "down" || name == "move" || name == "up" || name == "cancel" || name == "tap" || name == "drag") {
        return parseTouch(name);
    }
    if (name == "key") {
        return parseKey();
    }
    if (name == "background") {
        return simple(Kind::BACKGROUND, "background");
    }
    if (name == "foreground") {
        return simple(Kind::FOREGROUND, "foreground");
    }
    if (name == "host") {
        return parseHost();
    }
    if (name == "print") {
        return parsePrint();
    }
    if (name == "snapshot") {
        return parseSnapshot();
    }
    if (name == "camera") {
        return simple(Kind::CAMERA, "camera");
    }
    return false;
}

bool LineParser::parseSetup(const std::string& name) {
    if (name == "size") {
        _cmd.kind = Kind::SIZE;
        return expectCount(3, "size W H") && windowSide(1, "the width", &_cmd.a) &&
               windowSide(2, "the height", &_cmd.b);
    }
    if (name == "seed") {
        _cmd.kind = Kind::SEED;
        return expectCount(2, "seed N") && wholeNumber(1, "the seed", -(1LL << 62), &_cmd.a);
    }
    if (name == "house") {
        _cmd.kind = Kind::HOUSE;
        if (!expectCount(2, "house N")) {
            return false;
        }
        auto house = parseInteger(_tokens[1]);
        if (!house || !isHouse(*house)) {
            return fail("house " + noHouseMessage(_tokens[1]));
        }
        _cmd.a = *house;
        return true;
    }
    _cmd.kind = Kind::SETTING;
    // The value may hold spaces, so three tokens are a minimum and not an exact count.
    if (_tokens.size() < 3) {
        return fail("wrong arguments: expected \"setting KEY VALUE\"");
    }
    _cmd.text = _tokens[1];
    _cmd.value = restAfterTokens(_line, 2);
    return true;
}

bool LineParser::parseTime(const std::string& name) {
    if (name == "wait") {
        _cmd.kind = Kind::WAIT;
        return expectCount(2, "wait S") && seconds(1, "the time", &_cmd.seconds);
    }
    _cmd.kind = Kind::FRAMES;
    return expectCount(2, "frames N") && wholeNumber(1, "the frame count", 0, &_cmd.a);
}

bool LineParser::parseTouch(const std::string& name) {
    static const std::map<std::string, Kind> kinds{{"down", Kind::DOWN}, {"move", Kind::MOVE},
                                                   {"up", Kind::UP},     {"cancel", Kind::CANCEL},
                                                   {"tap", Kind::TAP},   {"drag", Kind::DRAG}};
    // at() finds the name because parseCommand sends just these six words here; a new touch word
    // must be added in both places.
    _cmd.kind = kinds.at(name);
    size_t index = 1;
    if (_cmd.kind != Kind::DRAG) {
        std::string usage = name + " X Y";
        // point leaves index at the number of tokens read so far, which must be all of them: 3 for
        // "tap 10 20", 2 for "tap @PATH".
        return point(index, usage.c_str()) && expectCount(index, usage.c_str());
    }
    const char* usage = "drag X0 Y0 X1 Y1 S";
    // The + 1 is the time after the two points. Four numbers leave index at 5, so 6 tokens are
    // wanted; with a path at one end it is 4 and 5. The two ends may be given in different forms.
    if (!point(index, usage) || !point(index, usage) || !expectCount(index + 1, usage)) {
        return false;
    }
    return seconds(index, "the drag time", &_cmd.seconds);
}

bool LineParser::parseKey() {
    _cmd.kind = Kind::KEY;
    if (!expectCount(2, "key back|other")) {
        return false;
    }
    if (_tokens[1] == "back") {
        // The key code travels in the numeric field a; ScenarioRunner::key casts it back.
        _cmd.a = static_cast<long long>(engine::KeyCode::KEY_BACK);
    } else if (_tokens[1] == "other") {
        _cmd.a = static_cast<long long>(engine::KeyCode::KEY_OTHER);
    } else {
        return fail("key must be \"back\" or \"other\", got \"" + _tokens[1] + "\"");
    }
    return true;
}

bool LineParser::parseHost() {
    // A lone "host" becomes an empty word and falls through to the unknown-command message at the
    // end.
    const std::string what = _tokens.size() > 1 ? _tokens[1] : "";
    if (what == "cbclose") {
        _cmd.kind = Kind::HOST_CBCLOSE;
        return expectCount(2, "host cbclose");
    }
    if (what == "admobclose") {
        _cmd.kind = Kind::HOST_ADMOBCLOSE;
        return expectCount(2, "host admobclose");
    }
    if (what == "cacheRewardDone") {
        _cmd.kind = Kind::HOST_CACHE_REWARD;
        if (!expectCount(4, "host cacheRewardDone DONE COUNT")) {
            return false;
        }
        const std::string& done = _tokens[2];
        if (done != "0" && done != "1" && done != "true" && done != "false") {
            return fail("DONE must be 1, 0, true or false, got \"" + done + "\"");
        }
        _cmd.flag = done == "1" || done == "true";
        // The lower bound is the smallest 32-bit int, so negative counts are accepted.
        return wholeNumber(3, "the count", -(1LL << 31), &_cmd.b);
    }
    if (what == "offer") {
        _cmd.kind = Kind::HOST_OFFER;
        if (!expectCount(4, "host offer NAME on|off")) {
            return false;
        }
        if (_tokens[3] != "on" && _tokens[3] != "off") {
            return fail("host offer wants \"on\" or \"off\", got \"" + _tokens[3] + "\"");
        }
        _cmd.text = _tokens[2];
        _cmd.flag = _tokens[3] == "on";
        return true;
    }
    if (what == "autoclose") {
        _cmd.kind = Kind::HOST_AUTOCLOSE;
        if (!expectCount(3, "host autoclose S|off")) {
            return false;
        }
        if (_tokens[2] == "off") {
            // No typed time can be -1, because seconds refuses negative values, so it can mark
            // "off".
            _cmd.seconds = -1;
            return true;
        }
        return seconds(2, "the autoclose time", &_cmd.seconds);
    }
    return fail("unknown host command \"" + what + "\" (cbclose, admobclose, cacheRewardDone, offer or autoclose)");
}

bool LineParser::parsePrint() {
    const std::string what = _tokens.size() > 1 ? _tokens[1] : "";
    if (what == "house") {
        _cmd.kind = Kind::PRINT_HOUSE;
        return expectCount(2, "print house");
    }
    if (what == "textures") {
        _cmd.kind = Kind::PRINT_TEXTURES;
        return expectCount(2, "print textures");
    }
    if (what == "setting") {
        _cmd.kind = Kind::PRINT_SETTING;
        if (!expectCount(3, "print setting KEY")) {
            return false;
        }
        _cmd.text = _tokens[2];
        return true;
    }
    static const std::map<std::string, Kind> pathPrints{{"node", Kind::PRINT_NODE},
                                                        {"tree", Kind::PRINT_TREE},
                                                        {"anim", Kind::PRINT_ANIM},
                                                        {"slots", Kind::PRINT_SLOTS},
                                                        {"particles", Kind::PRINT_PARTICLES}};
    auto pathPrint = pathPrints.find(what);
    if (pathPrint != pathPrints.end()) {
        _cmd.kind = pathPrint->second;
        std::string usage = "print " + what + " @PATH";
        size_t index = 2;
        // The '@' test keeps out "X Y" points, so point takes its path branch and
        // ScenarioRunner::print can use points[0].path without a check.
        if (!expectCount(3, usage.c_str()) || _tokens[2][0] != '@') {
            return fail("wrong arguments: expected \"" + usage + "\"");
        }
        _cmd.text = _tokens[2];
        return point(index, usage.c_str());
    }
    return fail("unknown print command \"" + what +
                "\" (house, node, tree, setting, anim, slots, particles or textures)");
}

bool LineParser::parseSnapshot() {
    _cmd.kind = Kind::SNAPSHOT;
    if (!expectCount(2, "snapshot FILE")) {
        return false;
    }
    _cmd.text = _tokens[1];
    return true;
}

}  // namespace

// ScenarioRunner takes these kinds only before the game starts, and any other kind starts it. Its
// applySetup treats SETTING as the remaining case, so a new setup kind needs a branch there too.
bool ScriptCommand::isSetup() const {
    return kind == Kind::SIZE || kind == Kind::SEED || kind == Kind::SETTING || kind == Kind::HOUSE;
}

ParseResult parseScriptLine(const std::string& line, int lineNumber) { return LineParser(line, lineNumber).parse(); }

}  // namespace host

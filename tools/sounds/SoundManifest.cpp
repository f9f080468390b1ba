/*
 * Turns manifest text into a list of checked sound entries. read splits the text into lines and
 * puts the place in front of any error; readLine takes the name and kind, then hands the rest of
 * the same word stream to the speech or the synthesised reader. An entry joins the list only after
 * its whole line has passed. Reading stops at the first bad line, and entries from the lines
 * before it stay in the list.
 */
#include "tools/sounds/SoundManifest.h"

#include <cctype>
#include <cstdlib>
#include <sstream>

#include "tools/sounds/Notes.h"

namespace sounds {

namespace {
// Indexed by the number of the SoundKind, so the words must keep the enum's order. parseKind also
// counts on SPEECH being the last kind.
const char* const kKindWords[] = {"click",  "pop",    "chime", "praise", "buzz",  "whoosh",
                                  "splash", "jingle", "voice", "tune",   "speech"};

bool isPlainMp3Name(const std::string& name) {
    const std::string ending = ".mp3";
    // The strict size test refuses a bare ".mp3"; the separators are refused so that a name cannot
    // point into another folder.
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

bool parseSeconds(const std::string& word, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(word.c_str(), &end);
    // The whole word must be the number, so "2s" fails at the "s". "nan" fails too, since it
    // compares false with both limits.
    return !word.empty() && *end == '\0' && seconds >= SoundManifest::kShortest && seconds <= SoundManifest::kLongest;
}
}  // namespace

const char* SoundManifest::kindWord(SoundKind kind) { return kKindWords[static_cast<int>(kind)]; }

bool SoundManifest::parseKind(const std::string& word, SoundKind& kind) {
    for (int i = 0; i <= static_cast<int>(SoundKind::SPEECH); ++i) {
        if (word == kKindWords[i]) {
            kind = static_cast<SoundKind>(i);
            return true;
        }
    }
    return false;
}

bool SoundManifest::read(const std::string& text, const std::string& where, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string reason;
        if (!readLine(line, reason)) {
            error = where + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

bool SoundManifest::readLine(const std::string& line, std::string& error) {
    std::istringstream words(line);
    std::string name, kind;
    // Blank lines are accepted and add nothing. Leading blanks are skipped before the '#' test, so
    // an indented comment works as well.
    if (!(words >> name) || name[0] == '#')
        return true;
    SoundEntry entry;
    entry.name = name;
    words >> kind;
    // A line with a name alone leaves kind empty and goes to readSynthesised, which answers with
    // the expected format.
    bool read = kind == kindWord(SoundKind::SPEECH) ? readSpeech(words, entry, error)
                                                    : readSynthesised(kind, words, entry, error);
    if (!read)
        return false;
    // The list is kept from one read to the next, so a name repeated in a second manifest is
    // caught too.
    for (const SoundEntry& listed : _sounds) {
        if (listed.name == name) {
            error = "\"" + name + "\" is listed twice";
            return false;
        }
    }
    _sounds.push_back(entry);
    return true;
}

bool SoundManifest::readSynthesised(const std::string& kind, std::istringstream& words, SoundEntry& entry,
                                    std::string& error) {
    std::string seconds, key, extra;
    if (kind.empty() || !(words >> seconds)) {
        error = "expected NAME KIND SECONDS [KEY]";
        return false;
    }
    if (!isPlainMp3Name(entry.name)) {
        error = "\"" + entry.name + "\" is not a plain .mp3 file name";
        return false;
    }
    if (!parseKind(kind, entry.kind)) {
        error = "unknown kind \"" + kind + "\"";
        return false;
    }
    if (!parseSeconds(seconds, entry.seconds)) {
        error = "bad length \"" + seconds + "\" (seconds, 0.05 to 60)";
        return false;
    }
    // Without a key the entry keeps its default note and keyGiven stays false, which lets the
    // synthesiser choose its own. The failed read also makes the read of extra below fail, so a
    // missing key is not taken for an error.
    if (words >> key) {
        entry.keyGiven = parseKey(key, entry.keyNote, entry.minor);
        if (!entry.keyGiven) {
            error = "bad key \"" + key + "\" (a note such as C4, F#3 or Bb3m)";
            return false;
        }
    }
    if (words >> extra) {
        error = "unexpected \"" + extra + "\" after the key";
        return false;
    }
    if (entry.kind == SoundKind::TUNE && !entry.keyGiven) {
        error = "a tune needs its key";
        return false;
    }
    return true;
}

bool SoundManifest::readSpeech(std::istringstream& words, SoundEntry& entry, std::string& error) {
    if (!isPlainMp3Name(entry.name)) {
        error = "\"" + entry.name + "\" is not a plain .mp3 file name";
        return false;
    }
    std::string rest;
    // Takes the rest of the line unsplit, because the quoted words contain spaces.
    std::getline(words, rest);
    entry.kind = SoundKind::SPEECH;
    return parseQuotedWords(rest, entry.words, error);
}

// Accepts blanks, one quoted text and nothing more. There is no escape: the second quote ends the
// words, so "Say "hi"" fails on what follows it.
bool SoundManifest::parseQuotedWords(const std::string& rest, std::string& spoken, std::string& error) {
    const size_t open = rest.find_first_not_of(" \t");
    // Passes npos on as it is, since npos + 1 would wrap to 0 and search from the start.
    const size_t close = open == std::string::npos ? open : rest.find('"', open + 1);
    if (open == std::string::npos || rest[open] != '"' || close == std::string::npos) {
        error = "expected NAME speech \"WORDS\"";
        return false;
    }
    // '\r' counts as blank because getline cuts only at '\n', so a line ending in CR LF still
    // passes.
    const size_t after = rest.find_first_not_of(" \t\r", close + 1);
    if (after != std::string::npos) {
        error = "unexpected \"" + rest.substr(after) + "\" after the words";
        return false;
    }
    spoken = rest.substr(open + 1, close - open - 1);
    bool hasLetter = false;
    // Read as unsigned so that bytes of 0x80 and up compare as large values, not negative ones:
    // the 0xc3 that starts a UTF-8 "é" is above 0x7e and is refused, as is a tab, below 0x20.
    for (unsigned char c : spoken) {
        if (c < 0x20 || c > 0x7e) {
            error = "the words must be plain ASCII text";
            return false;
        }
        hasLetter = hasLetter || std::isalpha(c);
    }
    // "123!" is refused for want of a letter; 200 characters pass and 201 do not.
    if (!hasLetter || spoken.size() > kLongestWords) {
        error = "the words must say something, in at most " + std::to_string(kLongestWords) + " characters";
        return false;
    }
    return true;
}

}  // namespace sounds

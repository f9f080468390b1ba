/*
 * Turns manifest text into a checked list of SoundEntry. read splits the text into lines, and
 * readLine takes a line's words in order and appends an entry only after every check has passed.
 * Entries pile up over repeated read calls, so a name must be unique across all texts read into
 * one object. After a failure the entries from earlier lines remain.
 */
#include "tools/sounds/SoundManifest.h"

#include <cstdlib>
#include <sstream>

#include "tools/sounds/Notes.h"

namespace sounds {

namespace {
// Indexed by the value of SoundKind, so a new kind needs its word at the same position; parseKind
// also counts on TUNE being the last.
const char* const kKindWords[] = {"click",  "pop",    "chime",  "praise", "buzz",
                                  "whoosh", "splash", "jingle", "voice",  "tune"};

bool isPlainMp3Name(const std::string& name) {
    const std::string ending = ".mp3";
    // The name must be longer than the ending, so ".mp3" alone fails. Refusing separators keeps
    // the file directly inside the folder the name is later joined to.
    return name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0 &&
           name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

bool parseSeconds(const std::string& word, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(word.c_str(), &end);
    // The end test refuses trailing text such as "1.5s", and a NaN fails the range comparisons.
    return !word.empty() && *end == '\0' && seconds >= SoundManifest::kShortest && seconds <= SoundManifest::kLongest;
}
}  // namespace

const char* SoundManifest::kindWord(SoundKind kind) { return kKindWords[static_cast<int>(kind)]; }

bool SoundManifest::parseKind(const std::string& word, SoundKind& kind) {
    for (int i = 0; i <= static_cast<int>(SoundKind::TUNE); ++i) {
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
    std::string name, kind, seconds, key, extra;
    // Blank lines succeed without adding an entry. Extraction skips whitespace, so a comment may
    // be indented and a carriage return at the line's end does no harm.
    if (!(words >> name) || name[0] == '#')
        return true;
    if (!(words >> kind >> seconds)) {
        error = "expected NAME KIND SECONDS [KEY]";
        return false;
    }
    SoundEntry entry;
    entry.name = name;
    if (!isPlainMp3Name(name)) {
        error = "\"" + name + "\" is not a plain .mp3 file name";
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
    // Without a key the entry keeps its defaults, note 60 and major.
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
    for (const SoundEntry& listed : _sounds) {
        if (listed.name == name) {
            error = "\"" + name + "\" is listed twice";
            return false;
        }
    }
    _sounds.push_back(entry);
    return true;
}

}  // namespace sounds

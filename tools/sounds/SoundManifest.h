// Reads the sound manifest: one sound a line, "NAME KIND SECONDS [KEY]" for a synthesised sound or
// NAME speech "WORDS" for spoken words; a line starting with '#' is a comment.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "tools/sounds/SoundEntry.h"

namespace sounds {

class SoundManifest {
public:
    // Adds the sounds of one manifest's text; false with "WHERE:LINE: reason" on the first bad line
    // or on a name given twice.
    bool read(const std::string& text, const std::string& where, std::string& error);
    const std::vector<SoundEntry>& sounds() const { return _sounds; }

    static bool parseKind(const std::string& word, SoundKind& kind);
    // The words of the manifest for each kind, in the order of SoundKind.
    static const char* kindWord(SoundKind kind);

    static constexpr double kShortest = 0.05;
    static constexpr double kLongest = 60;
    static constexpr size_t kLongestWords = 200;

private:
    bool readLine(const std::string& line, std::string& error);
    static bool readSynthesised(const std::string& kind, std::istringstream& words, SoundEntry& entry,
                                std::string& error);
    static bool readSpeech(std::istringstream& words, SoundEntry& entry, std::string& error);
    static bool parseQuotedWords(const std::string& rest, std::string& spoken, std::string& error);
    std::vector<SoundEntry> _sounds;
};

}  // namespace sounds

/*
 * Turns manifest text into a checked list of picture entries. Text is cut into lines, each line
 * into words, and each word goes through its own parser, which writes its result only on success.
 * An entry joins the list once its whole line has passed, and the list keeps growing over
 * successive reads, so a name is compared with those of earlier manifests too. Reading stops at
 * the first bad line, and entries accepted before it stay in the list.
 */
#include "tools/pictures/Manifest.h"

#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>

namespace pictures {

namespace {
constexpr int kMostSide = 4096;

// Built on first use and returned by reference, so the find() and end() iterators a caller
// compares belong to the same map.
const std::map<std::string, Shape>& shapeNames() {
    static const std::map<std::string, Shape> names = {
        {"box", Shape::BOX},         {"round", Shape::ROUND},     {"circle", Shape::CIRCLE},
        {"star", Shape::STAR},       {"heart", Shape::HEART},     {"triangle", Shape::TRIANGLE},
        {"diamond", Shape::DIAMOND}, {"hexagon", Shape::HEXAGON},
    };
    return names;
}

const std::map<std::string, Colour>& colourNames() {
    static const std::map<std::string, Colour> names = {
        {"red", {231, 76, 60, 255}},     {"orange", {243, 156, 18, 255}},  {"yellow", {247, 220, 111, 255}},
        {"green", {88, 214, 141, 255}},  {"teal", {72, 201, 176, 255}},    {"sky", {133, 193, 233, 255}},
        {"blue", {52, 152, 219, 255}},   {"purple", {165, 105, 189, 255}}, {"pink", {245, 183, 207, 255}},
        {"brown", {186, 135, 89, 255}},  {"grey", {170, 183, 184, 255}},   {"white", {250, 250, 250, 255}},
        {"black", {44, 62, 80, 255}},    {"gold", {241, 196, 15, 255}},    {"mint", {171, 235, 198, 255}},
        {"peach", {250, 215, 160, 255}}, {"lilac", {215, 189, 226, 255}},
    };
    return names;
}

// Both characters must be consumed for the pair to count: "e7" gives 231, while "g0" stops strtol
// at once and fails. The caller checks the word's length first, as substr throws when the position
// is past the end.
bool hexByte(const std::string& text, size_t at, uint8_t& out) {
    char* end = nullptr;
    std::string pair = text.substr(at, 2);
    long value = std::strtol(pair.c_str(), &end, 16);
    if (pair.size() != 2 || *end != '\0')
        return false;
    out = static_cast<uint8_t>(value);
    return true;
}

// A bare ".png" is refused because something must precede the extension. The length test also has
// to come before compare(), or the subtraction would wrap round for a short name. Case matters, so
// "a.PNG" fails.
bool isPlainName(const std::string& name, const char* extension) {
    size_t length = std::strlen(extension);
    return name.find('/') == std::string::npos && name.size() > length &&
           name.compare(name.size() - length, length, extension) == 0;
}
}  // namespace

bool Manifest::parseSize(const std::string& word, int& width, int& height) {
    size_t x = word.find('x');
    if (x == std::string::npos || x == 0 || x + 1 >= word.size())
        return false;
    char* end = nullptr;
    long w = std::strtol(word.c_str(), &end, 10);
    // The first number must end exactly at the 'x': in "64x32" parsing stops at index 2, where the
    // 'x' is, but "6a4x32" stops at index 1 and is refused.
    if (end != word.c_str() + x)
        return false;
    long h = std::strtol(word.c_str() + x + 1, &end, 10);
    // Range is tested while the values are still long. A number too big for long comes back as the
    // largest long, so it fails here as well instead of being cut down by the casts.
    if (*end != '\0' || w < 1 || h < 1 || w > kMostSide || h > kMostSide)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool Manifest::parseShape(const std::string& word, Shape& shape) {
    auto it = shapeNames().find(word);
    if (it == shapeNames().end())
        return false;
    shape = it->second;
    return true;
}

bool Manifest::isDrawing(const std::string& word) { return isPlainName(word, ".svg"); }

bool Manifest::parseColour(const std::string& word, Colour& colour) {
    auto named = colourNames().find(word);
    if (named != colourNames().end()) {
        colour = named->second;
        return true;
    }
    if (word.size() != 7 && word.size() != 9)
        return false;
    if (word[0] != '#')
        return false;
    // Starts with alpha 255, so "#3498db" becomes 52, 152, 219 and opaque, the same as "blue".
    // Parsing into a local leaves the caller's colour untouched when a later pair is bad.
    Colour parsed;
    bool ok = hexByte(word, 1, parsed.r) && hexByte(word, 3, parsed.g) && hexByte(word, 5, parsed.b);
    if (ok && word.size() == 9)
        ok = hexByte(word, 7, parsed.a);
    if (ok)
        colour = parsed;
    return ok;
}

bool Manifest::read(const std::string& text, const std::string& where, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    // Counts from 1 and includes blank and comment lines, so the number matches what a text editor
    // shows.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string reason;
        if (!readLine(line, where + ":" + std::to_string(number), reason)) {
            error = where + ":" + std::to_string(number) + ": " + reason;
            return false;
        }
    }
    return true;
}

bool Manifest::readLine(const std::string& line, const std::string& where, std::string& error) {
    std::istringstream words(line);
    PictureEntry entry;
    entry.where = where;
    std::string size, shape, colour;
    if (!(words >> entry.name) || entry.name[0] == '#')
        return true;  // blank or comment
    if (!(words >> size >> shape >> colour)) {
        error = "expected NAME WxH SHAPE COLOUR [LABEL]";
        return false;
    }
    if (!isPlainName(entry.name, ".png")) {
        error = "\"" + entry.name + "\" is not a plain .png file name";
        return false;
    }
    if (!parseSize(size, entry.width, entry.height)) {
        error = "bad size \"" + size + "\" (WxH, 1 to " + std::to_string(kMostSide) + ")";
        return false;
    }
    // A drawing leaves entry.shape at its default; a filled-in drawing name is what tells later
    // code to ignore the shape.
    if (isDrawing(shape)) {
        entry.drawing = shape;
    } else if (!parseShape(shape, entry.shape)) {
        error = "unknown shape \"" + shape + "\" (a shape name or a DRAWING.svg)";
        return false;
    }
    if (!parseColour(colour, entry.colour)) {
        error = "bad colour \"" + colour + "\" (#rrggbb, #rrggbbaa or a colour name)";
        return false;
    }
    // The label is the rest of the line, inner spaces included. With nothing after the colour the
    // read fails and the label stays empty.
    std::getline(words >> std::ws, entry.label);
    // Also removes the '\r' that a file with Windows line ends leaves behind.
    while (!entry.label.empty() && std::isspace(static_cast<unsigned char>(entry.label.back())))
        entry.label.pop_back();
    for (const PictureEntry& known : _pictures) {
        if (known.name == entry.name) {
            error = "\"" + entry.name + "\" is listed twice";
            return false;
        }
    }
    _pictures.push_back(entry);
    return true;
}

}  // namespace pictures

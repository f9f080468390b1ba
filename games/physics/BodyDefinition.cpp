/*
 * Turns the polygon strings of a property list into vertices and stops at the first fault, which
 * it describes in the error text. readBodyOutline checks the polygon and its point count, then
 * hands the strings one by one to readBodyVertex. That tests both halves of the text before
 * GameOther::to_float converts them.
 */
#include "games/physics/BodyDefinition.h"

#include <algorithm>
#include <cctype>

#include "engine/plist/PlistValue.h"
#include "engine/plist/PropertyList.h"
#include "state/GameOther.h"

namespace {

constexpr size_t kMostVertices = 8;

// A number as GameOther::to_float reads it: some digit and at most one decimal point.
bool holdsNumber(const std::string& text) {
    // The cast matters because isdigit is undefined for negative char values.
    const bool digit =
        std::any_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return digit && std::count(text.begin(), text.end(), '.') < 2;
}

}  // namespace

bool readBodyVertex(const std::string& text, Vector2d& vertex) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) {
        return false;
    }
    const std::string x = text.substr(0, comma);
    // The comma stays on this half: "12,-3.5" splits into "12" and ",-3.5". holdsNumber looks only
    // at digits and points, so the comma does not fail it.
    const std::string y = text.substr(comma);
    if (!holdsNumber(x) || !holdsNumber(y)) {
        return false;
    }
    vertex = {GameOther::to_float(x), GameOther::to_float(y)};
    return true;
}

bool readBodyOutline(const std::string& stem, std::vector<Vector2d>& pixels, std::string& error) {
    const std::string file = stem + ".plist";
    const engine::PlistValue root = engine::PropertyList::load(file);
    const engine::PlistValue& polygon = root["bodies"][stem]["fixtures"][0]["polygons"][0];
    if (!polygon.isArray()) {
        error = file + " has no polygon for the body " + stem;
        return false;
    }
    if (polygon.size() < 3 || polygon.size() > kMostVertices) {
        error = file + " has " + std::to_string(polygon.size()) + " points, not 3 to 8";
        return false;
    }
    // On an unreadable point the list keeps the points read before it, so it is complete only when
    // the result is true.
    pixels.clear();
    for (const engine::PlistValue& value : polygon.elements()) {
        Vector2d vertex;
        if (!value.isString() || !readBodyVertex(value.asString(), vertex)) {
            error = file + " has an unreadable point \"" + value.asString() + "\"";
            return false;
        }
        pixels.push_back(vertex);
    }
    return true;
}

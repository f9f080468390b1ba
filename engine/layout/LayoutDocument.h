// A layout file's node tree as read from its JSON text: per node its fields and its child nodes.
// Only what a layout can hold is kept (numbers, texts, flags, short number arrays), so reading is
// cheap; anything else is kept as "other" for the typed readers to refuse.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

struct LayoutValue {
    // ABSENT: the file says null, which stands for a field left out.
    enum class Kind { NUMBER, TEXT, FLAG, NUMBERS, OTHER, ABSENT };
    Kind kind = Kind::OTHER;
    double number = 0;
    std::string text;
    bool flag = false;
    // NUMBERS: an array; `count` elements, the first three kept; `numeric` false if any is not a number.
    double items[3] = {0, 0, 0};
    size_t count = 0;
    bool numeric = true;
};

struct LayoutObject {
    // In file order, as given: a key given twice counts with its last value (see lastValue).
    std::vector<std::pair<std::string, LayoutValue>> fields;
    std::vector<LayoutObject> children;

    // The value a key was last given; null when absent or null.
    const LayoutValue* lastValue(const std::string& key) const;
};

class LayoutDocument {
public:
    // False with the reason for text that is not JSON, a root or child that is not an object,
    // "children" that is not an array, or children nested deeper than maxDepth levels.
    static bool parse(const std::string& text, int maxDepth, LayoutObject& root, std::string& error);
};

}  // namespace engine

/*
 * Turns JSON text into a tree of LayoutObjects in one pass, driven by the parser's events. A stack
 * of levels mirrors the open nodes: start_object pushes one, end_object pops it, and the top level
 * says whether a field, a number array or the children list is being read. Nested values that a
 * layout cannot use are recorded once as a field of kind OTHER, then passed over by counting
 * brackets. A handler that returns false stops the parse, and its reason reaches the caller
 * through error().
 */
#include "engine/layout/LayoutDocument.h"

#include <nlohmann/json.hpp>

namespace engine {

namespace {
const char kChildren[] = "children";
// Room for the fields of a node that sets them all, so reading one needs no regrowth.
constexpr size_t kUsualFieldCount = 16;

// Builds LayoutObjects straight from the parser's events, without a JSON tree in between.
class LayoutSax : public nlohmann::json_sax<nlohmann::json> {
public:
    LayoutSax(LayoutObject& root, int maxDepth) : _root(root), _maxDepth(maxDepth) {}
    const std::string& error() const { return _error; }

    // A null pointer stands for JSON null throughout the scalar path.
    bool null() override { return scalar(nullptr); }
    bool boolean(bool flag) override {
        LayoutValue value;
        value.kind = LayoutValue::Kind::FLAG;
        value.flag = flag;
        return scalar(&value);
    }
    // Every number becomes a double, which is exact for integers up to 2^53.
    bool number_integer(number_integer_t number) override { return numberValue(static_cast<double>(number)); }
    bool number_unsigned(number_unsigned_t number) override { return numberValue(static_cast<double>(number)); }
    bool number_float(number_float_t number, const string_t&) override { return numberValue(number); }
    bool string(string_t& text) override {
        LayoutValue value;
        value.kind = LayoutValue::Kind::TEXT;
        value.text = std::move(text);
        return scalar(&value);
    }
    // JSON text has no binary values; the override exists because json_sax declares it pure
    // virtual.
    bool binary(binary_t&) override { return scalar(&_other); }
    bool key(string_t& key) override {
        // Keys inside a skipped value must not replace the key of the enclosing node.
        if (_skip == 0)
            _levels.back().key = std::move(key);
        return true;
    }
    bool start_object(std::size_t) override;
    bool end_object() override;
    bool start_array(std::size_t) override;
    bool end_array() override;
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (_error.empty())
            _error = "not valid JSON";
        return false;
    }

private:
    // One open node. Its object pointer stays valid because a parent's children vector grows only
    // when a sibling starts, and by then this level has been popped.
    struct Level {
        LayoutObject* object;
        std::string key;
        bool inChildren = false;
        LayoutValue* array = nullptr;  // the number array being read
    };

    bool fail(const std::string& reason) {
        _error = reason;
        return false;
    }
    bool numberValue(double number) {
        LayoutValue value;
        value.kind = LayoutValue::Kind::NUMBER;
        value.number = number;
        return scalar(&value);
    }
    bool scalar(LayoutValue* value);
    void addToArray(LayoutValue& array, const LayoutValue* element);
    void setField(Level& level, LayoutValue* value);

    LayoutObject& _root;
    int _maxDepth;
    std::vector<Level> _levels;
    int _skip = 0;  // depth inside a value a layout has no use for
    bool _done = false;
    LayoutValue _other;
    std::string _error;
};

// Counts every element but keeps three: [1, 2, 3, 4] gives count 4 with items 1, 2, 3, so a reader
// can still tell the length is wrong. A null element also clears numeric.
void LayoutSax::addToArray(LayoutValue& array, const LayoutValue* element) {
    if (!element || element->kind != LayoutValue::Kind::NUMBER) {
        array.numeric = false;
    } else if (array.count < 3) {
        array.items[array.count] = element->number;
    }
    ++array.count;
}

// Null is stored as an ABSENT entry instead of being dropped, so a later null cancels an earlier
// value of the same key. The value is moved from, so the caller must not use it afterwards.
void LayoutSax::setField(Level& level, LayoutValue* value) {
    LayoutValue absent;
    absent.kind = LayoutValue::Kind::ABSENT;
    level.object->fields.emplace_back(level.key, std::move(value ? *value : absent));
}

bool LayoutSax::scalar(LayoutValue* value) {
    if (_skip > 0)
        return true;
    // Reached by a bare value at the root, or by an element of the children list such as a number
    // or null.
    if (_levels.empty() || _levels.back().inChildren)
        return fail("a node must be an object");
    Level& level = _levels.back();
    if (level.array) {
        addToArray(*level.array, value);
        return true;
    }
    // A null children field passes and counts as left out.
    if (level.key == kChildren && value)
        return fail("field \"children\" must be an array");
    setField(level, value);
    return true;
}

// Handles an object in four places: inside a skipped value, as the root, as a child node, or as a
// field or array element that no layout uses.
bool LayoutSax::start_object(std::size_t) {
    if (_skip > 0) {
        ++_skip;
        return true;
    }
    if (_levels.empty()) {
        if (_done)
            return fail("a node must be an object");
        _levels.push_back(Level{&_root, std::string()});
        _root.fields.reserve(kUsualFieldCount);
        return true;
    }
    Level& level = _levels.back();
    if (level.inChildren) {
        // The size counts the open nodes including the root. With maxDepth 1 the root may have
        // children (size 1), but a grandchild is refused (size 2).
        if (static_cast<int>(_levels.size()) > _maxDepth)
            return fail("children nested too deep");
        level.object->children.emplace_back();
        _levels.push_back(Level{&level.object->children.back(), std::string()});
        _levels.back().object->fields.reserve(kUsualFieldCount);
        return true;
    }
    if (level.array) {
        level.array->numeric = false;
        ++level.array->count;
    } else if (level.key == kChildren) {
        return fail("field \"children\" must be an array");
    } else {
        LayoutValue other;
        setField(level, &other);
    }
    // Skips to the matching close. For {"a": {"b": [1]}} the count goes 1, 2, 1, 0, and the fields
    // of the outer node go on from there.
    _skip = 1;
    return true;
}

bool LayoutSax::end_object() {
    if (_skip > 0) {
        --_skip;
        return true;
    }
    // The parent keeps inChildren set, so the next object in its list becomes a sibling.
    _levels.pop_back();
    _done = _levels.empty();
    return true;
}

bool LayoutSax::start_array(std::size_t) {
    if (_skip > 0) {
        ++_skip;
        return true;
    }
    if (_levels.empty() || _levels.back().inChildren)
        return fail("a node must be an object");
    Level& level = _levels.back();
    if (level.array) {
        level.array->numeric = false;
        ++level.array->count;
        _skip = 1;
    } else if (level.key == kChildren) {
        // No field is recorded for children; a second list in the same node appends to the first.
        level.inChildren = true;
    } else {
        LayoutValue array;
        array.kind = LayoutValue::Kind::NUMBERS;
        setField(level, &array);
        // Points into the fields vector, which is stable because no field is added until end_array
        // clears the pointer.
        level.array = &level.object->fields.back().second;
    }
    return true;
}

bool LayoutSax::end_array() {
    if (_skip > 0) {
        --_skip;
        return true;
    }
    Level& level = _levels.back();
    if (level.array) {
        level.array = nullptr;
    } else {
        level.inChildren = false;
    }
    return true;
}
}  // namespace

// Searches from the back so the last duplicate wins: "z" given 1 and then 5 yields 5, and given 1
// and then null yields nothing.
const LayoutValue* LayoutObject::lastValue(const std::string& key) const {
    for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
        if (it->first == key)
            return it->second.kind == LayoutValue::Kind::ABSENT ? nullptr : &it->second;
    }
    return nullptr;
}

bool LayoutDocument::parse(const std::string& text, int maxDepth, LayoutObject& root, std::string& error) {
    root = LayoutObject();
    LayoutSax sax(root, maxDepth);
    if (!nlohmann::json::sax_parse(text, &sax)) {
        error = sax.error().empty() ? "not valid JSON" : sax.error();
        // Drops the partly built tree, so a failed parse leaves root empty.
        root = LayoutObject();
        return false;
    }
    return true;
}

}  // namespace engine

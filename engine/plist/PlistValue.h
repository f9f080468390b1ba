// One value of a property list: a dict, array, string, number, boolean, data or date, nesting freely.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/ScalarValue.h"

namespace engine {

class PlistValue {
public:
    enum class Type { none, dict, array, string, integer, real, boolean, data, date };

    PlistValue() = default;
    static PlistValue makeDict();
    static PlistValue makeArray();
    static PlistValue makeString(std::string text);
    static PlistValue makeInteger(int64_t value);
    static PlistValue makeReal(double value);
    static PlistValue makeBool(bool value);
    static PlistValue makeData(std::vector<uint8_t> bytes);
    // `text` is kept as written; `secondsSinceEpoch` is its UTC reading.
    static PlistValue makeDate(std::string text, int64_t secondsSinceEpoch);

    Type type() const { return _type; }
    bool isNone() const { return _type == Type::none; }
    bool isDict() const { return _type == Type::dict; }
    bool isArray() const { return _type == Type::array; }
    bool isString() const { return _type == Type::string; }
    // Integer or real.
    bool isNumber() const { return _type == Type::integer || _type == Type::real; }

    // Entries of a dict or an array; 0 for anything else.
    size_t size() const;
    bool has(const std::string& key) const;
    // A dict's value for key, or a none value when absent or not a dict.
    const PlistValue& get(const std::string& key) const;
    // An array's element, or a none value when out of range or not an array.
    const PlistValue& at(size_t index) const;
    const PlistValue& operator[](const std::string& key) const { return get(key); }
    const PlistValue& operator[](size_t index) const { return at(index); }
    // A dict's keys, sorted.
    std::vector<std::string> keys() const;
    const std::map<std::string, PlistValue>& entries() const { return _dict; }
    const std::vector<PlistValue>& elements() const { return _array; }

    // Typed readings. Numbers are accepted from integers, reals, numeric strings and booleans,
    // because tools are not consistent about which they write.
    std::string asString(const std::string& fallback = "") const;
    int64_t asInteger(int64_t fallback = 0) const;
    double asReal(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asReal(fallback)); }
    int asInt(int fallback = 0) const;
    bool asBool(bool fallback = false) const;
    const std::vector<uint8_t>& asData() const { return _data; }
    // Seconds since 1970-01-01 UTC for a date, fallback otherwise.
    int64_t asDate(int64_t fallback = 0) const;

    // Building (the reader and tests use these).
    void set(const std::string& key, PlistValue value);
    void append(PlistValue value);

private:
    static PlistValue makeScalar(Type type, ScalarValue value);

    Type _type = Type::none;
    // Strings, numbers and booleans; a date keeps its text and its seconds (as the integer).
    ScalarValue _scalar;
    std::vector<uint8_t> _data;
    std::vector<PlistValue> _array;
    std::map<std::string, PlistValue> _dict;
};

}  // namespace engine

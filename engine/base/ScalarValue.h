// One plain value: a flag, a whole number, a decimal or a text. The settings store keeps one per key
// (as SettingValue), and a property list's strings, numbers, booleans and dates hold one.
#pragma once

#include <string>

namespace engine {

struct ScalarValue {
    enum class Type { BOOLEAN, INTEGER, REAL, TEXT };

    static ScalarValue ofBool(bool flag);
    static ScalarValue ofInteger(long long integer);
    static ScalarValue ofReal(double real);
    static ScalarValue ofText(std::string text);
    // "true"/"false", a whole number, a finite decimal (no leading space in either), else the text
    // itself.
    static ScalarValue fromText(const std::string& text);

    // The settings store's readings: each fails (false) when the value cannot stand for the asked
    // type; texts are never read as numbers.
    bool readBool(bool& out) const;
    bool readInteger(int& out) const;
    bool readReal(double& out) const;
    bool readText(std::string& out) const;

    // As the trace prints it: true/false, numbers with up to 3 decimals, text verbatim.
    std::string toText() const;

    Type type = Type::TEXT;
    bool flag = false;
    long long integer = 0;
    double real = 0;
    std::string text;
};

}  // namespace engine

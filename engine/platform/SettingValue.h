// One value of the settings store: a flag, a whole number, a decimal or a text.
#pragma once

#include <string>

namespace engine {

struct SettingValue {
    enum class Type { BOOLEAN, INTEGER, REAL, TEXT };

    static SettingValue ofBool(bool flag);
    static SettingValue ofInteger(long long integer);
    static SettingValue ofReal(double real);
    static SettingValue ofText(const std::string& text);
    // "true"/"false", a whole number, a decimal, else the text itself.
    static SettingValue fromText(const std::string& text);

    // Each reading fails (false) when the value cannot stand for the asked type.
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

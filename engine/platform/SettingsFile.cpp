/*
 * Turns the bytes of a settings file into typed values and back, and renames a file that is of no
 * use. Parsing passes each member of the top JSON object through readEntry, which gives a value or
 * has the key listed as dropped; serializing goes back through toJson. The functions share no
 * state, and only moveAside touches the disk.
 */
#include "engine/platform/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/FileUtils.h"

namespace engine {

using nlohmann::json;

namespace {
// JSON keeps whole numbers up to 2^64 - 1 apart from signed ones; the store's are 64-bit signed.
bool isOutOfRangeInteger(const json& item) {
    // The JSON library holds a plain 5 as unsigned too, so the size must be tested:
    // 9223372036854775808 is one past the limit.
    return item.is_number_unsigned() &&
           item.get<unsigned long long>() > static_cast<unsigned long long>(std::numeric_limits<long long>::max());
}

bool readEntry(const json& item, SettingValue& out) {
    if (item.is_boolean()) {
        out = SettingValue::ofBool(item.get<bool>());
    } else if (isOutOfRangeInteger(item)) {
        // Ruled out before the next test, which is true for unsigned numbers as well and would let
        // 2^63 wrap to a negative value.
        return false;
    } else if (item.is_number_integer()) {
        out = SettingValue::ofInteger(item.get<long long>());
    } else if (item.is_number_float()) {
        out = SettingValue::ofReal(item.get<double>());
    } else if (item.is_string()) {
        out = SettingValue::ofText(item.get<std::string>());
    } else {
        return false;
    }
    return true;
}

json toJson(const SettingValue& value) {
    switch (value.type) {
        case SettingValue::Type::BOOLEAN:
            return value.flag;
        case SettingValue::Type::INTEGER:
            return value.integer;
        case SettingValue::Type::REAL:
            return value.real;
        case SettingValue::Type::TEXT:
            break;
    }
    return value.text;
}
}  // namespace

bool SettingsFile::parse(const std::string& bytes, Values& out, Dropped& dropped, std::string& error) {
    json document = json::parse(bytes, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Gathered apart from `out`, so a document refused above leaves the caller's values as they
    // were.
    Values values;
    dropped.clear();
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        SettingValue value;
        if (readEntry(entry.value(), value)) {
            values[entry.key()] = value;
        } else {
            dropped[entry.key()] = isOutOfRangeInteger(entry.value())
                                       ? "is a whole number beyond the 64-bit signed range"
                                       : "is not a flag, a number or a text";
        }
    }
    out = std::move(values);
    return true;
}

// `out` is filled even when a dropped entry makes this false: {"a":null,"b":1} stores b and
// reports a. With several dropped, the first key in sorted order is named.
bool SettingsFile::parse(const std::string& bytes, Values& out, std::string& error) {
    Dropped dropped;
    if (!parse(bytes, out, dropped, error))
        return false;
    if (dropped.empty())
        return true;
    error = "the value of \"" + dropped.begin()->first + "\" " + dropped.begin()->second;
    return false;
}

std::string SettingsFile::serialize(const Values& values) {
    // Starting from an object makes an empty store come out as {}; a default json would be null,
    // which parse refuses.
    json document = json::object();
    for (const auto& entry : values)
        document[entry.first] = toJson(entry.second);
    // JSON holds UTF-8 only: a broken byte sequence in a text is written as U+FFFD.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string SettingsFile::moveAside(const std::string& path, std::string& error) {
    std::string aside = path + ".corrupt";
    // A taken name is skipped because rename can replace an existing file, and an earlier copy
    // would be lost.
    for (int n = 1; FileUtils::isFile(aside) || FileUtils::isDirectory(aside); ++n) {
        aside = path + ".corrupt." + std::to_string(n);
    }
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        error = std::strerror(errno);
        return "";
    }
    return aside;
}

}  // namespace engine

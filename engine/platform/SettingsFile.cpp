#include "engine/platform/SettingsFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/platform/FileUtils.h"

namespace engine {

using nlohmann::json;

namespace {
bool readEntry(const json& item, SettingValue& out) {
    if (item.is_boolean()) {
        out = SettingValue::ofBool(item.get<bool>());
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

bool SettingsFile::parse(const std::string& bytes, Values& out, std::string& error) {
    json document = json::parse(bytes, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return false;
    }
    if (!document.is_object()) {
        error = "not a JSON object";
        return false;
    }
    Values values;
    for (auto entry = document.begin(); entry != document.end(); ++entry) {
        if (!readEntry(entry.value(), values[entry.key()])) {
            error = "the value of \"" + entry.key() + "\" is not a flag, a number or a text";
            return false;
        }
    }
    out = std::move(values);
    return true;
}

std::string SettingsFile::serialize(const Values& values) {
    json document = json::object();
    for (const auto& entry : values)
        document[entry.first] = toJson(entry.second);
    // JSON holds UTF-8 only: a broken byte sequence in a text is written as U+FFFD.
    return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

std::string SettingsFile::moveAside(const std::string& path, std::string& error) {
    std::string aside = path + ".corrupt";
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

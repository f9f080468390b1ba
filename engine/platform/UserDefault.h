// The settings store: typed values by key, kept in a file in the data folder and written by flush().
#pragma once

#include <map>
#include <string>

#include "engine/platform/SettingValue.h"

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

    // A key that is absent, or holds a value that cannot be read as the asked type, gives the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0);
    double getDoubleForKey(const std::string& key, double defaultValue = 0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    // Each set traces "setting KEY=VALUE"; values reach the file on flush().
    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Traces "setting flush" and writes every value atomically: a crash at any moment leaves the old
    // file or the new one. False (with a log line) if the file could not be written; the values
    // stay in memory either way.
    bool flush();

    // The value as the trace prints it (true/false, numbers, text); false for an absent key.
    bool getValueText(const std::string& key, std::string& text);
    // Puts a value given as text (true/false, a whole number, a decimal, else text) without tracing
    // it; for hosts that seed the store before start.
    void importValue(const std::string& key, const std::string& text);

    // The settings file; defaults to kFileName in the writable data folder. Changing it forgets the
    // values in memory and reads the new file on next use.
    std::string getFilePath() const;
    void setFilePath(const std::string& path);
    static constexpr const char* kFileName = "settings.json";

    // Forgets the values in memory (unflushed ones are lost, as in a killed app) and the explicit
    // path; the file is read again on next use. Runs on engine reset.
    void forget();

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    void keepReadableEntries(const std::string& path, const std::map<std::string, std::string>& dropped);
    static std::string moveAsideForLog(const std::string& path);
    static void removeStaleTemporaries(const std::string& path);
    const SettingValue* find(const std::string& key);
    void store(const std::string& key, const SettingValue& value);

    std::map<std::string, SettingValue> _values;
    std::string _filePath;
    bool _loaded = false;
};

}  // namespace engine

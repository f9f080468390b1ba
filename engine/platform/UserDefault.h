// The settings store: typed values by key, kept in a file in the data folder and written by flush().
#pragma once

#include <map>
#include <string>

namespace engine {

class UserDefault {
public:
    static UserDefault* getInstance();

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

    // Writes every value atomically and traces "setting flush". False (with a log line) if the file
    // could not be written; the values stay in memory either way.
    bool flush();

    // The value as the trace prints it (true/false, numbers, text); false for an absent key.
    bool getValueText(const std::string& key, std::string& text);
    // Puts a value given as text (true/false, a number, or text) without tracing it; for hosts that
    // seed the store before start.
    void importValue(const std::string& key, const std::string& text);

    // The settings file; defaults to "settings.json" in the writable data folder. Changing it
    // forgets the values in memory and reads the new file on next use.
    std::string getFilePath() const;
    void setFilePath(const std::string& path);
    // The folder of the settings file when no explicit path is set.
    static constexpr const char* kFileName = "settings.json";

    struct Value {
        enum class Type { boolean, integer, real, text } type = Type::text;
        bool flag = false;
        long long integer = 0;
        double real = 0;
        std::string text;
    };

private:
    UserDefault() = default;
    void ensureLoaded();
    void load();
    void moveAside(const std::string& path, const std::string& reason);
    const Value* find(const std::string& key);
    void store(const std::string& key, const Value& value, bool trace);
    std::string serialize() const;

    std::map<std::string, Value> _values;
    std::string _filePath;
    bool _loaded = false;
};

}  // namespace engine

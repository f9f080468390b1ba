/*
 * Holds the settings in memory behind typed getters and setters and ties them to a JSON file. Each
 * public read or change of a value goes through ensureLoaded first, so the file is read on first
 * use, not when the instance is made. Setters change only the map; flush writes the whole map out.
 * A load clears leftover temporaries, reads the file and moves aside one it cannot fully use.
 */
#include "engine/platform/UserDefault.h"

#include <cmath>
#include <filesystem>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsFile.h"

namespace engine {

// The static's initializer runs once, so the reset hook is added once. The instance is not
// deleted: a reset only empties it, and pointers that callers hold stay valid.
UserDefault* UserDefault::getInstance() {
    static UserDefault* store = [] {
        auto* s = new UserDefault();
        ResetRegistry::add("UserDefault", [s] { s->forget(); });
        return s;
    }();
    return store;
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    const SettingValue* value = find(key);
    bool out = defaultValue;
    // The default is named again here, so a failed reading gives it whatever was written to `out`.
    return value && value->readBool(out) ? out : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const SettingValue* value = find(key);
    int out = defaultValue;
    return value && value->readInteger(out) ? out : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    const SettingValue* value = find(key);
    double out = defaultValue;
    return value && value->readReal(out) ? out : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    const SettingValue* value = find(key);
    std::string out;
    return value && value->readText(out) ? out : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) { store(key, SettingValue::ofBool(value)); }

void UserDefault::setIntegerForKey(const std::string& key, int value) { store(key, SettingValue::ofInteger(value)); }

// Widened to double: 0.1f is stored as about 0.10000000149, and getFloatForKey narrows it back to
// the same float.
void UserDefault::setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    // JSON has no room for them, and one would make the whole file unreadable.
    if (!std::isfinite(value)) {
        // A value stored earlier under this key stays.
        logText("settings: " + key + " not stored, not a finite number");
        return;
    }
    store(key, SettingValue::ofReal(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, SettingValue::ofText(value));
}

bool UserDefault::hasKey(const std::string& key) { return find(key) != nullptr; }

void UserDefault::deleteValueForKey(const std::string& key) {
    // Without the load, a key erased before first use would come back from the file later.
    ensureLoaded();
    _values.erase(key);
}

bool UserDefault::flush() {
    // A flush before any other use must read the file first, or it would write an empty store over
    // it.
    ensureLoaded();
    Trace::emit("setting", "flush");
    std::string path = getFilePath();
    std::error_code ignored;
    // A failure here is left to the write below, whose result is checked.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::string error;
    if (!AtomicFile::write(path, SettingsFile::serialize(_values), error)) {
        logText("settings: not saved, " + error);
        return false;
    }
    return true;
}

bool UserDefault::getValueText(const std::string& key, std::string& text) {
    const SettingValue* value = find(key);
    if (!value)
        return false;
    text = value->toText();
    return true;
}

void UserDefault::importValue(const std::string& key, const std::string& text) {
    // Loaded first so the imported value wins over the file's; a later load would clear it.
    ensureLoaded();
    _values[key] = SettingValue::fromText(text);
}

std::string UserDefault::getFilePath() const {
    if (!_filePath.empty())
        return _filePath;
    return FileUtils::joinPath(FileUtils::getInstance().getWritablePath(), kFileName);
}

void UserDefault::setFilePath(const std::string& path) {
    _filePath = path;
    _values.clear();
    // Lowered together with clearing the map: otherwise the store would pass for loaded and empty,
    // and a flush would write that over the new file.
    _loaded = false;
}

// An empty path makes getFilePath fall back to the default one.
void UserDefault::forget() { setFilePath(""); }

void UserDefault::ensureLoaded() {
    if (_loaded)
        return;
    // Set whatever load() finds, so an unusable file is handled once and not on each access.
    _loaded = true;
    load();
}

// A file that cannot be used is kept aside and the store starts empty, so nothing in it is lost
// and the next flush does not write over it. A file with a few unusable entries is kept aside too,
// and the readable ones are written back at once.
void UserDefault::load() {
    std::string path = getFilePath();
    _values.clear();
    removeStaleTemporaries(path);
    // Looks at the link itself, so a dangling link counts as present and is moved aside as
    // unreadable instead of passing for no file.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path)))
        return;
    std::vector<uint8_t> bytes;
    std::string problem;
    SettingsFile::Dropped dropped;
    if (FileUtils::isDirectory(path)) {
        problem = "is a folder, not a file";
    } else if (!FileUtils::readFile(path, bytes)) {
        problem = "cannot be read";
    } else if (!SettingsFile::parse(std::string(bytes.begin(), bytes.end()), _values, dropped, problem)) {
        // parse left its reason in `problem`, which is wrapped here: "not JSON" becomes "is
        // corrupt (not JSON)".
        problem = "is corrupt (" + problem + ")";
    } else if (!dropped.empty()) {
        keepReadableEntries(path, dropped);
        return;
    } else {
        return;
    }
    // Building this text is also what moves the file away, through moveAsideForLog. The map is
    // still empty, since parse fills it only on success.
    logText("settings: " + path + " " + problem + "; " + moveAsideForLog(path) + "; starting empty");
}

void UserDefault::keepReadableEntries(const std::string& path, const SettingsFile::Dropped& dropped) {
    // Must come before the write, which puts a new file at the same path.
    const std::string kept = moveAsideForLog(path);
    std::string error;
    const bool rewritten = AtomicFile::write(path, SettingsFile::serialize(_values), error);
    for (const auto& entry : dropped) {
        logText("settings: the value of \"" + entry.first + "\" in " + path + " " + entry.second + "; dropped, " +
                std::to_string(_values.size()) + " other keys kept; the file is " + kept +
                (rewritten ? "" : "; not rewritten, " + error));
    }
}

// Moves the file and returns the outcome as a phrase that fits into the callers' log lines.
std::string UserDefault::moveAsideForLog(const std::string& path) {
    std::string moveError;
    std::string aside = SettingsFile::moveAside(path, moveError);
    return aside.empty() ? "cannot be moved aside (" + moveError + ")" : "kept as " + aside;
}

// What a write killed before its rename left behind.
void UserDefault::removeStaleTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path file(path);
    // A bare "settings.json" has no parent, and an empty path cannot be listed, so the current
    // folder is named.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        // Kept apart from the loop's error, so one file that cannot be removed does not end the
        // sweep.
        std::error_code ignored;
        if (AtomicFile::isTemporaryFor(file.filename().string(), it->path().filename().string()))
            fs::remove(it->path(), ignored);
    }
}

// The pointer leads into the map and holds only until the key is erased or the map cleared, so
// callers read it at once.
const SettingValue* UserDefault::find(const std::string& key) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void UserDefault::store(const std::string& key, const SettingValue& value) {
    ensureLoaded();
    _values[key] = value;
    Trace::emit("setting", key + "=" + value.toText());
}

}  // namespace engine

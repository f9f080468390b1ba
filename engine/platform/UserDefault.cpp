/*
 * Keeps settings in memory and loads them from the file on first use. Getters, setters, deletion
 * and flush() all go through ensureLoaded() before touching _values, so a late load cannot wipe a
 * change or let an empty map overwrite the file. Changes stay in memory until flush() writes the
 * whole map. setFilePath() and forget() drop the map and the loaded flag, so the next access reads
 * from disk again.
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

UserDefault* UserDefault::getInstance() {
    // Created once and not deleted, since the reset handler keeps the pointer.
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
    // The default is returned both for an absent key and for a stored type that does not convert,
    // such as a text read as a flag.
    return value && value->readBool(out) ? out : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    const SettingValue* value = find(key);
    int out = defaultValue;
    return value && value->readInteger(out) ? out : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    // Floats are stored as doubles, which hold every float exactly, so narrowing here gives back
    // the float that was set.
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

void UserDefault::setFloatForKey(const std::string& key, float value) { setDoubleForKey(key, value); }

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    // JSON has no room for them, and one would make the whole file unreadable.
    if (!std::isfinite(value)) {
        logText("settings: " + key + " not stored, not a finite number");
        return;
    }
    store(key, SettingValue::ofReal(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, SettingValue::ofText(value));
}

// True for a value of any type, even one the typed getter in use would answer with its default.
bool UserDefault::hasKey(const std::string& key) { return find(key) != nullptr; }

void UserDefault::deleteValueForKey(const std::string& key) {
    // Without loading first, the later load would bring the erased key back from the file.
    ensureLoaded();
    _values.erase(key);
}

bool UserDefault::flush() {
    // Flushing before any other access must still load, or the empty map would replace the saved
    // settings.
    ensureLoaded();
    // Traced before the write, so the line appears even when saving fails.
    Trace::emit("setting", "flush");
    std::string path = getFilePath();
    std::error_code ignored;
    // An error here is ignored because the write that follows reports its own failure.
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
    // Loaded first so that the seeded value replaces the file's one rather than being cleared by a
    // later load.
    ensureLoaded();
    _values[key] = SettingValue::fromText(text);
}

std::string UserDefault::getFilePath() const {
    // An empty _filePath means the default, which is worked out on each call from the current
    // writable path.
    if (!_filePath.empty())
        return _filePath;
    return FileUtils::joinPath(FileUtils::getInstance().getWritablePath(), kFileName);
}

void UserDefault::setFilePath(const std::string& path) {
    _filePath = path;
    _values.clear();
    _loaded = false;
}

void UserDefault::forget() { setFilePath(""); }

void UserDefault::ensureLoaded() {
    if (_loaded)
        return;
    // A load that ends in an empty store counts too, so a bad file is handled and logged once, not
    // on every access.
    _loaded = true;
    load();
}

// A file that cannot be used is kept aside and the store starts empty, so nothing in it is lost
// and the next flush does not write over it.
void UserDefault::load() {
    std::string path = getFilePath();
    _values.clear();
    // symlink_status() looks at the link itself, so a dangling link counts as present and is
    // handled as unreadable. A path with nothing there is a normal first start and logs nothing.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path)))
        return;
    std::vector<uint8_t> bytes;
    std::string problem;
    if (FileUtils::isDirectory(path)) {
        problem = "is a folder, not a file";
    } else if (!FileUtils::readFile(path, bytes)) {
        problem = "cannot be read";
    } else if (!SettingsFile::parse(std::string(bytes.begin(), bytes.end()), _values, problem)) {
        // parse() has put its reason in problem, which is wrapped here: "not JSON" becomes "is
        // corrupt (not JSON)". It leaves _values empty on failure.
        problem = "is corrupt (" + problem + ")";
    } else {
        return;
    }
    std::string moveError;
    std::string aside = SettingsFile::moveAside(path, moveError);
    std::string kept = aside.empty() ? "cannot be moved aside (" + moveError + ")" : "kept as " + aside;
    logText("settings: " + path + " " + problem + "; " + kept + "; starting empty");
}

// The pointer leads into _values and holds only until that entry is erased or the map is cleared,
// so callers read it at once.
const SettingValue* UserDefault::find(const std::string& key) {
    ensureLoaded();
    auto it = _values.find(key);
    return it == _values.end() ? nullptr : &it->second;
}

void UserDefault::store(const std::string& key, const SettingValue& value) {
    ensureLoaded();
    _values[key] = value;
    // The trace shows the shortened form from toText(), while the map keeps the full value.
    Trace::emit("setting", key + "=" + value.toText());
}

}  // namespace engine

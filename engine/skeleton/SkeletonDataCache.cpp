/*
 * Keeps one shared SkeletonData per combination of skeleton file, atlas file and scale. Both get
 * and preload look in the map first and read the files only on a miss, but they judge the reading
 * differently: get counts trace lines that contain " missing ", while preload mutes tracing and
 * looks at what was dropped. Each entry holds a counted reference, so removing it only gives up
 * the cache's own share.
 */
#include "engine/skeleton/SkeletonDataCache.h"

#include <algorithm>

#include "engine/base/ResetRegistry.h"
#include "engine/base/Trace.h"
#include "engine/platform/PackName.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonDataCache* SkeletonDataCache::getInstance() {
    // Made on the first call and never deleted. The reset hook empties the map but leaves the
    // object, so pointers to the cache stay valid.
    static SkeletonDataCache* cache = [] {
        auto* c = new SkeletonDataCache();
        ResetRegistry::add("SkeletonDataCache", [c] { c->removeAll(); });
        return c;
    }();
    return cache;
}

std::string SkeletonDataCache::keyOf(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    // Scale belongs in the key because it is multiplied into the positions while reading: the same
    // files at two scales are different data.
    return skeletonFile + "|" + atlasFile + "|" + Trace::number(scale);
}

SkeletonData* SkeletonDataCache::read(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    return SkeletonJson::readFile(skeletonFile, Atlas::createFromFile(atlasFile), scale);
}

std::vector<std::string> SkeletonDataCache::pagePicturesOf(const std::string& atlasFile) {
    std::vector<std::string> pictures;
    std::string text;
    if (!SkeletonFiles::readText(atlasFile, text)) {
        return pictures;
    }
    // The folder comes from the resolved path, since atlasFile may be a bare name with no folder
    // part.
    Atlas* atlas = Atlas::createFromText(text, SkeletonFiles::directoryOf(SkeletonFiles::resolve(atlasFile)));
    for (const AtlasPage& page : atlas->getPages()) {
        if (!page.premultipliedAlpha && isPackRelativeName(page.name)) {
            pictures.push_back(page.path);
        }
    }
    return pictures;
}

bool SkeletonDataCache::has(const std::string& skeletonFile, const std::string& atlasFile, float scale) const {
    return _figures.count(keyOf(skeletonFile, atlasFile, scale)) != 0;
}

SkeletonData* SkeletonDataCache::get(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    const std::string key = keyOf(skeletonFile, atlasFile, scale);
    auto found = _figures.find(key);
    if (found != _figures.end()) {
        return found->second.data.get();
    }
    int missing = 0;
    // The sink holds a reference to the local counter, so it has to be removed before this
    // function returns.
    const int sink = Trace::addSink(
        [&missing](const std::string& line) { missing += line.find(" missing ") != std::string::npos ? 1 : 0; });
    SkeletonData* data = read(skeletonFile, atlasFile, scale);
    Trace::removeSink(sink);
    if (missing == 0) {
        // A reading with missing parts is still returned below; it just isn't stored, and the next
        // call reads again.
        _figures[key] = Figure{skeletonFile, RefPtr<SkeletonData>(data)};
    }
    return data;
}

bool SkeletonDataCache::preload(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    const std::string key = keyOf(skeletonFile, atlasFile, scale);
    if (_figures.count(key) != 0) {
        return true;
    }
    TraceMute mute;
    SkeletonData* data = read(skeletonFile, atlasFile, scale);
    // Stricter than get: a dropped line of whatever wording keeps the figure out.
    if (mute.dropped() != 0) {
        return false;
    }
    _figures[key] = Figure{skeletonFile, RefPtr<SkeletonData>(data)};
    return true;
}

void SkeletonDataCache::keepOnly(const std::vector<std::string>& skeletonFiles) {
    for (auto it = _figures.begin(); it != _figures.end();) {
        const bool kept =
            std::find(skeletonFiles.begin(), skeletonFiles.end(), it->second.skeletonFile) != skeletonFiles.end();
        // erase returns the entry after the removed one, so the loop never steps from a dead
        // iterator.
        it = kept ? std::next(it) : _figures.erase(it);
    }
}

}  // namespace engine

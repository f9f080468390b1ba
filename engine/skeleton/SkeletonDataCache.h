// Skeleton data by skeleton file, atlas file and scale: a figure's ".json" and ".atlas" are read,
// and its pages loaded, once; every node made from them shares the data.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    static SkeletonDataCache* getInstance();

    // The figure's data, read now when not held. A reading that traced a "missing" line is not
    // kept, so every node of a broken figure traces it as before.
    SkeletonData* get(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // Reads a figure ahead of its use without tracing anything; kept only when nothing was missing.
    // True when the figure is held afterwards.
    bool preload(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // The page pictures of an atlas file as the figure's reading takes them from the texture cache
    // (pages marked premultiplied are left out: they are kept apart); empty when it cannot be read.
    static std::vector<std::string> pagePicturesOf(const std::string& atlasFile);
    bool has(const std::string& skeletonFile, const std::string& atlasFile, float scale) const;
    // Lets go of every figure but those named (by skeleton file); nodes keep theirs alive.
    void keepOnly(const std::vector<std::string>& skeletonFiles);
    void removeAll() { _figures.clear(); }
    size_t getCount() const { return _figures.size(); }

private:
    SkeletonDataCache() = default;
    static std::string keyOf(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    // Reads the files; clean tells whether no line was traced meanwhile.
    static SkeletonData* read(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    struct Figure {
        std::string skeletonFile;
        RefPtr<SkeletonData> data;
    };
    std::map<std::string, Figure> _figures;
};

}  // namespace engine

// Feeds arbitrary bytes to the layout reader; pictures resolve against an empty pack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/layout/LayoutReader.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/TextureCache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so the root is set before the first input is
    // read and not again.
    static bool ready = [] {
        engine::FileUtils::getInstance().setAssetRoot("/nonexistent-fuzz-pack");
        return true;
    }();
    (void)ready;
    std::string error;
    engine::LayoutReader::createNodeFromText(std::string(reinterpret_cast<const char*>(data), size), error);
    // Pool and texture cache are both emptied after accepted and rejected input alike, so nothing
    // carries over to the next one.
    engine::AutoreleasePool::getInstance().clear();
    engine::TextureCache::getInstance()->removeAllTextures();
    return 0;
}

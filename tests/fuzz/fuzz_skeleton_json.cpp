// Feeds arbitrary bytes to the skeleton JSON reader, then poses and plays what it loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SkeletonExercise.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {
// The regions differ on purpose: "head" is rotated and has offsets, the other two are plain, so
// attachments with these names reach both ways of mapping.
const char* kAtlas =
    "demo.png\nsize: 256, 128\nbody\nbounds: 2, 2, 60, 80\nhead\nbounds: 130, 2, 50, 48\n"
    "offsets: 0, 1, 50, 50\nrotate: 90\nglow\nbounds: 64, 2, 64, 64\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        engine::Atlas* atlas = engine::Atlas::createFromText(kAtlas, "");
        std::string text(reinterpret_cast<const char*>(data), size);
        // With a scale other than 1, lengths from the input really are changed.
        engine::SkeletonData* skeleton = engine::SkeletonJson::readText(text, atlas, 0.5f);
        volatile size_t sink = fuzzsupport::exerciseSkeleton(skeleton);
        (void)sink;
    }
    // Runs after the block, when the atlas and the skeleton are no longer used.
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}

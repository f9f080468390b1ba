// Feeds arbitrary bytes to the atlas reader, then maps a figure's regions and meshes onto it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "SkeletonExercise.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/render/Atlas.h"
#include "engine/skeleton/SkeletonJson.h"

namespace {
// One region attachment and one mesh, looking for the regions "body" and "head". Input that names
// them gets both kinds of attachment mapped onto its numbers.
const char* kFigure = R"({"skeleton":{"spine":"4.1.00"},"bones":[{"name":"root"}],
  "slots":[{"name":"a","bone":"root","attachment":"body"},{"name":"b","bone":"root","attachment":"head"}],
  "skins":[{"name":"default","attachments":{"a":{"body":{"width":60,"height":80}},
    "b":{"head":{"type":"mesh","uvs":[0,0,1,0,1,1,0,1],"triangles":[0,1,2,2,3,0],
      "vertices":[0,0,10,0,10,10,0,10]}}}}]})";
}

// The inner block ends the use of the atlas and the figure before the pool is cleared. Clearing
// after each input keeps objects from piling up over a long run in one process.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        // The size is passed along because the bytes have no ending zero and may contain zeros.
        std::string text(reinterpret_cast<const char*>(data), size);
        engine::Atlas* atlas = engine::Atlas::createFromText(text, "");
        size_t sink = 0;
        for (const engine::AtlasRegion& region : atlas->getRegions()) {
            float u = 0, v = 0;
            region.mapUV(0.5f, 0.5f, u, v);
            sink += static_cast<size_t>(region.width) + (u > v ? 1 : 0);
        }
        engine::SkeletonData* figure = engine::SkeletonJson::readText(kFigure, atlas, 1);
        sink += fuzzsupport::exerciseSkeleton(figure);
        // The volatile write keeps the compiler from dropping the work above as unused.
        volatile size_t keep = sink;
        (void)keep;
    }
    engine::AutoreleasePool::getInstance().clear();
    return 0;
}

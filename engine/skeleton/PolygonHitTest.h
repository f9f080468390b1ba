// Point-in-shape tests over flat x,y vertex lists, as slot hit tests need them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Even-odd rule over the closed outline of count vertices; points on an edge may fall either way.
bool polygonContains(const float* vertices, size_t count, float x, float y);
// True if any of the indexed triangles holds the point, edges included.
bool trianglesContain(const float* vertices, size_t vertexCount, const uint16_t* indices, size_t indexCount, float x,
                      float y);

}  // namespace engine

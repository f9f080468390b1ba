// Inflates the zlib (RFC 1950) and gzip (RFC 1952) streams that asset files embed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Inflates a whole zlib or gzip stream (told apart by its header) into out. Returns false, with
// out emptied, when the stream is broken or cut short, or when it would inflate to more than
// maxSize bytes.
bool inflateBytes(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out, size_t maxSize);

}  // namespace engine

// Inflating zlib and gzip streams (embedded particle pictures, compressed map data).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Compression { none, zlib, gzip };

// Tells the wrapper from the first bytes: 1F 8B is gzip, a valid zlib header (78 xx and the like)
// is zlib, anything else is taken as uncompressed.
Compression detectCompression(const uint8_t* data, size_t size);

// Inflates a zlib or gzip stream (the wrapper is recognised by itself). Fails on a broken or
// truncated stream, and on output larger than maxSize, which guards against hostile files.
bool inflateBytes(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxSize, std::string& error);

}  // namespace engine

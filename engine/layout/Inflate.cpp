#include "engine/layout/Inflate.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {

// Window bits that make zlib accept both a zlib and a gzip header.
constexpr int kZlibOrGzip = 15 + 32;
constexpr size_t kChunk = 64 * 1024;

bool inflateInto(z_stream& stream, std::vector<uint8_t>& out, size_t maxSize) {
    // One byte more than allowed tells an overlong stream from one that fits exactly.
    size_t limit = maxSize < SIZE_MAX ? maxSize + 1 : maxSize;
    for (;;) {
        size_t room = std::min(kChunk, limit - out.size());
        size_t start = out.size();
        out.resize(start + room);
        stream.next_out = out.data() + start;
        stream.avail_out = static_cast<uInt>(room);
        int status = inflate(&stream, Z_NO_FLUSH);
        out.resize(start + (room - stream.avail_out));
        if (out.size() > maxSize) {
            return false;
        }
        if (status == Z_STREAM_END) {
            return true;
        }
        // Without progress the input ended before the stream did.
        if (status != Z_OK || (stream.avail_in == 0 && stream.avail_out != 0)) {
            return false;
        }
    }
}

}  // namespace

bool inflateBytes(const std::vector<uint8_t>& packed, std::vector<uint8_t>& out, size_t maxSize) {
    out.clear();
    if (packed.empty()) {
        return false;
    }
    z_stream stream{};
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(std::min<size_t>(packed.size(), 0xffffffffu));
    bool whole = inflateInto(stream, out, maxSize);
    inflateEnd(&stream);
    if (!whole) {
        out.clear();
    }
    return whole;
}

}  // namespace engine

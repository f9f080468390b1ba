/*
 * Recognises compressed data by its header and unpacks it through zlib in chunks. The output
 * vector grows by one chunk per round and is trimmed to what zlib wrote, until the stream ends,
 * fails or reaches the size limit.
 */
#include "engine/base/Inflate.h"

#include <zlib.h>

#include <algorithm>

namespace engine {

namespace {
// Window bits that make zlib accept either wrapper.
constexpr int kAutoWrapper = 15 + 32;
constexpr size_t kChunk = 64 * 1024;
}  // namespace

Compression detectCompression(const uint8_t* data, size_t size) {
    if (size < 2)
        return Compression::none;
    if (data[0] == 0x1F && data[1] == 0x8B)
        return Compression::gzip;
    // For 78 9C the low nibble 8 means deflate, the high nibble 7 is the largest window allowed,
    // and 0x789C = 30876 = 31 * 996 passes the check.
    bool deflateMethod = (data[0] & 0x0F) == 8 && (data[0] >> 4) <= 7;
    bool checksumHolds = ((data[0] << 8) | data[1]) % 31 == 0;
    return deflateMethod && checksumHolds ? Compression::zlib : Compression::none;
}

bool inflateBytes(const uint8_t* data, size_t size, std::vector<uint8_t>& out, size_t maxSize, std::string& error) {
    out.clear();
    z_stream stream{};
    if (inflateInit2(&stream, kAutoWrapper) != Z_OK) {
        error = "cannot start inflating";
        return false;
    }
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(std::min<size_t>(size, UINT32_MAX));
    int status = Z_OK;
    while (status == Z_OK) {
        // Tested before growing, so room below is at least 1 and out stays within maxSize.
        if (out.size() >= maxSize) {
            error = "inflated data is larger than " + std::to_string(maxSize) + " bytes";
            break;
        }
        size_t start = out.size();
        size_t room = std::min(kChunk, maxSize - start);
        out.resize(start + room);
        stream.next_out = out.data() + start;
        stream.avail_out = static_cast<uInt>(room);
        status = inflate(&stream, Z_NO_FLUSH);
        // avail_out is the unused rest of the chunk; cutting it off makes the next round continue
        // right after the last real byte.
        out.resize(start + room - stream.avail_out);
        if (status == Z_BUF_ERROR && stream.avail_in == 0) {
            error = "compressed data is truncated";
        } else if (status != Z_OK && status != Z_STREAM_END) {
            error = stream.msg ? stream.msg : "compressed data is broken";
        }
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) {
        if (error.empty())
            error = "compressed data is broken";
        out.clear();
        return false;
    }
    return true;
}

}  // namespace engine

/*
 * Encodes an image completely in memory and then hands the bytes to the atomic file writer, so a
 * failed encoding never reaches the path.
 */
#include "engine/render/PngWriter.h"

#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {

bool fail(std::string* error, const std::string& message) {
    if (error)
        *error = message;
    return false;
}

}  // namespace

bool writePngFile(const Image& image, const std::string& path, std::string* error) {
    if (image.getWidth() <= 0 || image.getHeight() <= 0) {
        return fail(error, "empty image");
    }
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!PngCodec::encode(image, bytes, reason)) {
        return fail(error, reason);
    }
    std::string writeError;
    // The string is only a byte container here; built from a range, it keeps zero bytes inside the
    // PNG.
    if (!AtomicFile::write(path, std::string(bytes.begin(), bytes.end()), writeError)) {
        return fail(error, writeError);
    }
    return true;
}

}  // namespace engine

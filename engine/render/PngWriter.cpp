#include "engine/render/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {

bool fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

// Writes bytes to a temporary file beside path, then renames it into place.
bool writeAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
    std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        return fail(error, temporary + ": " + std::strerror(errno));
    }
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    bool closed = std::fclose(file) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::string reason = path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return fail(error, reason);
    }
    return true;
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
    return writeAtomically(path, bytes, error);
}

}  // namespace engine

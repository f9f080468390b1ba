// Writes an image as a PNG file (straight alpha), through a temporary file renamed into place.
#pragma once

#include <string>

namespace engine {

class Image;

// False when the file cannot be written; error then says why. Premultiplied images are converted.
bool writePngFile(const Image& image, const std::string& path, std::string* error = nullptr);

}  // namespace engine

// A picture file decoded into a texture a few rows at a time, so reading ahead can spread a large
// picture over several frames. Quiet: a missing or broken file just fails.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/PixelBytes.h"

namespace engine {

class PngRowReader;
class Texture2D;

class PictureDecode {
public:
    // Reads the file and its header.
    explicit PictureDecode(const std::string& name);
    ~PictureDecode();
    PictureDecode(const PictureDecode&) = delete;
    PictureDecode& operator=(const PictureDecode&) = delete;

    // Decodes up to rows more rows (a picture the row reader leaves to libpng's simplified reader
    // goes whole); true once the decode is over, done or failed.
    bool advance(int rows);
    bool isOver() const { return _over; }
    // The texture of a finished decode (autoreleased, not cached); null when it failed.
    Texture2D* takeTexture();

private:
    void decodeWhole();

    std::string _name;
    std::vector<uint8_t> _bytes;
    std::unique_ptr<PngRowReader> _reader;
    PixelBytes _pixels;
    int _width = 0;
    int _height = 0;
    bool _over = false;
    bool _failed = false;
};

}  // namespace engine

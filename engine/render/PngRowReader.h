// Reads an 8-bit sRGB PNG row by row with libpng's low-level reader, straight into the caller's
// buffer, giving the same RGBA8 bytes as libpng's simplified reader gives for such a picture.
#pragma once

#include <cstddef>
#include <cstdint>

struct png_struct_def;
struct png_info_def;

namespace engine {

class PngRowReader {
public:
    PngRowReader(const uint8_t* data, size_t size);
    ~PngRowReader();
    PngRowReader(const PngRowReader&) = delete;
    PngRowReader& operator=(const PngRowReader&) = delete;

    // Reads the chunks before the pixels; false for a file the reader cannot start on.
    bool readHeader();
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    // Whether the rows can be read here: at most 8 bits a channel and no colour space the simplified
    // reader would convert (a gamma other than sRGB's, an ICC profile). Others go to that reader.
    bool isPlain() const { return _plain; }
    // Writes width x height RGBA8 pixels, premultiplying each row as it is decoded when asked.
    bool readRows(uint8_t* pixels, bool premultiply);
    // The same a part at a time: begin, then readNextRows until isFinished. An interlaced picture is
    // read whole by its first readNextRows, as its rows are only final after the last pass.
    bool begin();
    bool readNextRows(uint8_t* pixels, bool premultiply, int rows);
    bool isFinished() const { return _nextRow >= _height; }

    struct Source {
        const uint8_t* data;
        size_t size;
        size_t offset;
    };

private:
    void setUpTransforms();
    void readPasses(uint8_t* pixels, bool premultiply);
    void readRowRange(uint8_t* pixels, bool premultiply, int end);

    Source _source;
    png_struct_def* _png = nullptr;
    png_info_def* _info = nullptr;
    int _width = 0;
    int _height = 0;
    int _colourType = 0;
    bool _plain = false;
    int _passes = 0;
    int _nextRow = 0;
};

}  // namespace engine

/*
 * Drives libpng's low-level reader over a PNG held in memory. readHeader comes first, as it sets
 * the size and decides whether the picture is plain; begin then sets up the conversion to four
 * bytes a pixel, and readNextRows moves _nextRow towards the height. readRows does those last two
 * steps in one call. libpng reports errors by jumping, so the methods that read set their own
 * landing point and turn the jump into false.
 */
#include "engine/render/PngRowReader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/render/PngCodec.h"

namespace engine {

namespace {

// The gamma libpng writes for sRGB (1 / 2.2 in its fixed point).
constexpr png_fixed_point kSrgbGamma = 45455;

void readFromMemory(png_structp png, png_bytep out, size_t length) {
    auto* source = static_cast<PngRowReader::Source*>(png_get_io_ptr(png));
    // The offset never passes the size, so the subtraction cannot wrap, whereas offset + length
    // could. png_error does not return, so the copy below is not reached.
    if (length > source->size - source->offset) {
        png_error(png, "PNG data ends early");
    }
    std::memcpy(out, source->data + source->offset, length);
    source->offset += length;
}

// Failures are told by the simplified reader, which takes the file over; nothing is printed here.
void stopOnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void ignoreWarning(png_structp, png_const_charp) {}

// An sRGB chunk settles it before the others are looked at. Without one, an ICC profile rules the
// picture out, and a gamma must be absent or exactly 45455; a linear file, stored as 100000, is
// not plain.
bool hasPlainColourSpace(png_structp png, png_infop info) {
    if (png_get_valid(png, info, PNG_INFO_sRGB)) {
        return true;
    }
    if (png_get_valid(png, info, PNG_INFO_iCCP)) {
        return false;
    }
    png_fixed_point gamma = 0;
    return !png_get_gAMA_fixed(png, info, &gamma) || gamma == kSrgbGamma;
}

}  // namespace

// The bytes are borrowed, not copied, so they must outlive the reader. If libpng cannot create its
// structs, the pointers stay null and readHeader returns false.
PngRowReader::PngRowReader(const uint8_t* data, size_t size) : _source{data, size, 0} {
    _png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, stopOnError, ignoreWarning);
    if (_png) {
        _info = png_create_info_struct(_png);
    }
}

PngRowReader::~PngRowReader() {
    if (_png) {
        png_destroy_read_struct(&_png, _info ? &_info : nullptr, nullptr);
    }
}

bool PngRowReader::readHeader() {
    if (!_png || !_info) {
        return false;
    }
    // A landing point is valid only while the method that set it is running, which is why begin
    // and readNextRows each set their own.
    if (setjmp(png_jmpbuf(_png))) {
        return false;
    }
    png_set_read_fn(_png, &_source, readFromMemory);
    png_read_info(_png, _info);
    const png_uint_32 width = png_get_image_width(_png, _info);
    const png_uint_32 height = png_get_image_height(_png, _info);
    if (width == 0 || height == 0 || width > PngCodec::kMaxSide || height > PngCodec::kMaxSide) {
        return false;
    }
    _width = static_cast<int>(width);
    _height = static_cast<int>(height);
    _colourType = png_get_color_type(_png, _info);
    // _plain stays false until this line, so begin also refuses when readHeader failed or was not
    // called.
    _plain = png_get_bit_depth(_png, _info) <= 8 && hasPlainColourSpace(_png, _info);
    return true;
}

// Palette to colour, grey to colour, small depths to 8 bits, a transparent colour to alpha, and
// opaque alpha added where the file has none.
void PngRowReader::setUpTransforms() {
    png_set_expand(_png);
    if ((_colourType & PNG_COLOR_MASK_COLOR) == 0) {
        png_set_gray_to_rgb(_png);
    }
    // The expansion already turns a tRNS chunk into alpha, so the opaque filler is for files with
    // neither that chunk nor an alpha channel.
    if ((_colourType & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(_png, _info, PNG_INFO_tRNS)) {
        png_set_filler(_png, 0xFF, PNG_FILLER_AFTER);
    }
}

bool PngRowReader::readRows(uint8_t* pixels, bool premultiply) {
    return begin() && readNextRows(pixels, premultiply, _height);
}

bool PngRowReader::begin() {
    if (!_plain) {
        return false;
    }
    if (setjmp(png_jmpbuf(_png))) {
        return false;
    }
    // The transforms and interlace handling must be requested before png_read_update_info, which
    // works out the final row layout from them.
    setUpTransforms();
    _passes = png_set_interlace_handling(_png);
    png_read_update_info(_png, _info);
    _nextRow = 0;
    // Confirms that a converted row is exactly width x 4 bytes before any row is written into the
    // caller's buffer.
    return png_get_rowbytes(_png, _info) == static_cast<size_t>(_width) * 4;
}

bool PngRowReader::readNextRows(uint8_t* pixels, bool premultiply, int rows) {
    // _passes is 0 until begin has set it, so calling this too early returns false.
    if (_passes == 0 || isFinished()) {
        return false;
    }
    if (setjmp(png_jmpbuf(_png))) {
        return false;
    }
    if (_passes > 1) {
        readPasses(pixels, premultiply);
    } else {
        // rows is compared with what is left before any addition, so a huge count cannot overflow:
        // with height 10, row 8 next and 5 asked for, the end is 10.
        readRowRange(pixels, premultiply, rows >= _height - _nextRow ? _height : _nextRow + rows);
    }
    return true;
}

// A plain picture is premultiplied row by row while the row is fresh.
void PngRowReader::readRowRange(uint8_t* pixels, bool premultiply, int end) {
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    for (; _nextRow < end; ++_nextRow) {
        // pixels is the start of the whole picture, not of this part, so successive calls must
        // pass the same buffer.
        uint8_t* row = pixels + rowBytes * static_cast<size_t>(_nextRow);
        png_read_row(_png, row, nullptr);
        if (premultiply) {
            PngCodec::premultiply(row, rowBytes);
        }
    }
}

// An interlaced picture only has its final rows after the last pass.
void PngRowReader::readPasses(uint8_t* pixels, bool premultiply) {
    const size_t rowBytes = static_cast<size_t>(_width) * 4;
    // Each pass fills in more pixels of the same rows and keeps those from earlier passes, so
    // multiplying between passes would multiply some pixels twice.
    for (int pass = 0; pass < _passes; ++pass) {
        uint8_t* row = pixels;
        for (int y = 0; y < _height; ++y, row += rowBytes) {
            png_read_row(_png, row, nullptr);
        }
    }
    if (premultiply) {
        PngCodec::premultiply(pixels, rowBytes * static_cast<size_t>(_height));
    }
    _nextRow = _height;
}

}  // namespace engine

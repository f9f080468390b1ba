/*
 * Decodes a PNG in steps by one of two routes. The constructor loads the bytes and tries to start
 * a row reader; without one, the next advance decodes the whole picture at once. Both routes fill
 * the same pixel buffer, which takeTexture hands over after the end.
 */
#include "engine/render/PictureDecode.h"

#include <utility>

#include "engine/platform/FileUtils.h"
#include "engine/render/PngCodec.h"
#include "engine/render/PngRowReader.h"
#include "engine/render/Texture2D.h"

namespace engine {

PictureDecode::PictureDecode(const std::string& name) : _name(name) {
    if (!FileUtils::getInstance().readBytes(name, _bytes) || !PngCodec::isPng(_bytes.data(), _bytes.size())) {
        // Setting both makes advance return true at once and takeTexture return null.
        _over = _failed = true;
        return;
    }
    _reader = std::make_unique<PngRowReader>(_bytes.data(), _bytes.size());
    if (!_reader->readHeader() || !_reader->isPlain() || !_reader->begin()) {
        // Not a failure yet: _over stays false, and the missing reader sends advance to
        // decodeWhole.
        _reader.reset();
        return;
    }
    _width = _reader->getWidth();
    _height = _reader->getHeight();
    // Sized in full now because successive calls fill the same buffer.
    _pixels.resize(static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4);
}

PictureDecode::~PictureDecode() = default;

bool PictureDecode::advance(int rows) {
    if (_over) {
        return true;
    }
    if (!_reader) {
        decodeWhole();
        return true;
    }
    if (!_reader->readNextRows(_pixels.data(), true, rows)) {
        // What the row reader cannot finish, the simplified reader tries whole.
        _reader.reset();
        decodeWhole();
        return true;
    }
    _over = _reader->isFinished();
    return _over;
}

void PictureDecode::decodeWhole() {
    std::string error;
    _failed = !PngCodec::decodePremultiplied(_bytes.data(), _bytes.size(), _pixels, _width, _height, error);
    _over = true;
}

Texture2D* PictureDecode::takeTexture() {
    if (!_over || _failed) {
        return nullptr;
    }
    auto* texture = new Texture2D();
    texture->initWithPixels(std::move(_pixels), _width, _height, true);
    texture->setName(_name);
    texture->autorelease();
    // The pixels have been moved out, so a second call must get null.
    _failed = true;  // taken
    return texture;
}

}  // namespace engine

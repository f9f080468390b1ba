/*
 * Saves an image as a PNG file, either before returning or on a background task. The background
 * form owns its image, runs the same writePngFile with the quickest encoding, and leaves the
 * outcome in members that are read only after waiting. An empty image or an unusable folder is
 * refused before any task is made.
 */
#include "engine/render/PngWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/platform/AtomicFile.h"
#include "engine/platform/BackgroundTask.h"
#include "engine/render/Image.h"
#include "engine/render/PngCodec.h"

namespace engine {

namespace {

// Returning false lets callers report and leave in one statement; a null error just drops the
// message.
bool fail(std::string* error, const std::string& message) {
    if (error)
        *error = message;
    return false;
}

// "a/b.png" gives "a" and "b.png" gives ".". "/b.png" needs its own case, as cutting at the slash
// would leave an empty name.
std::string folderOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What the temporary file beside path needs: a folder this process may create files in.
bool folderTakesNewFiles(const std::string& path, std::string* error) {
    const std::string folder = folderOf(path);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) {
        return fail(error, "cannot create a file in " + folder + ": " + std::strerror(errno));
    }
    return true;
}

}  // namespace

bool writePngFile(const Image& image, const std::string& path, std::string* error, PngCodec::Effort effort) {
    if (image.getWidth() <= 0 || image.getHeight() <= 0) {
        return fail(error, "empty image");
    }
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!PngCodec::encode(image, bytes, reason, effort)) {
        return fail(error, reason);
    }
    std::string writeError;
    if (!AtomicFile::write(path, std::string(bytes.begin(), bytes.end()), writeError)) {
        return fail(error, writeError);
    }
    return true;
}

std::unique_ptr<PngFileWrite> PngFileWrite::start(std::unique_ptr<Image> image, const std::string& path,
                                                  std::string* error) {
    if (!image || image->getWidth() <= 0 || image->getHeight() <= 0) {
        fail(error, "empty image");
        return nullptr;
    }
    if (!folderTakesNewFiles(path, error)) {
        return nullptr;
    }
    return std::unique_ptr<PngFileWrite>(new PngFileWrite(std::move(image), path));
}

PngFileWrite::PngFileWrite(std::unique_ptr<Image> image, const std::string& path)
    : _image(std::move(image)), _path(path) {
    // The work captures this, so the object must stay in place and alive until it is done. The
    // task is made last, when the members it uses are ready.
    _task = std::make_unique<BackgroundTask>([this] {
        // The image is owned here, so it is converted in place, which spares the copy that encode
        // makes of a premultiplied one.
        if (_image->isPremultipliedAlpha()) {
            PngCodec::unpremultiply(_image->data());
            _image->setPremultipliedAlpha(false);
        }
        _written = writePngFile(*_image, _path, &_error, PngCodec::Effort::quickest);
        // Frees the pixels as soon as the file is done instead of holding them until the owner
        // calls finish.
        _image.reset();
    });
}

// Ending the task first keeps the image, path and error alive for as long as the work may use
// them.
PngFileWrite::~PngFileWrite() { _task.reset(); }

bool PngFileWrite::finish(std::string* error) {
    // The work writes _written and _error, so neither may be read before this wait.
    _task->wait();
    if (!_written && error) {
        *error = _error;
    }
    return _written;
}

}  // namespace engine

// Writes an image as a PNG file (straight alpha), through a temporary file renamed into place:
// at once, or in the background while the frames go on.
#pragma once

#include <memory>
#include <string>

#include "engine/render/PngCodec.h"

namespace engine {

class BackgroundTask;
class Image;

// False when the file cannot be written; error then says why. Premultiplied images are converted.
bool writePngFile(const Image& image, const std::string& path, std::string* error = nullptr,
                  PngCodec::Effort effort = PngCodec::Effort::smallest);

// A PNG file being encoded and written away from the frame loop (BackgroundTask) from an image it
// owns (a premultiplied one is turned straight there too), with the quickest encoding: the owner
// waits for it soon after. The file appears whole or not at all,
// once finish() has returned.
class PngFileWrite {
public:
    // Null when path's folder cannot take a new file (error says why); the write starts otherwise.
    static std::unique_ptr<PngFileWrite> start(std::unique_ptr<Image> image, const std::string& path,
                                               std::string* error = nullptr);
    // Waits for the write.
    ~PngFileWrite();
    PngFileWrite(const PngFileWrite&) = delete;
    PngFileWrite& operator=(const PngFileWrite&) = delete;

    // Waits for the write; false when the file could not be written (error says why).
    bool finish(std::string* error = nullptr);
    const std::string& getPath() const { return _path; }

private:
    PngFileWrite(std::unique_ptr<Image> image, const std::string& path);

    // Handed to the work; read by the owner only after it is done.
    std::unique_ptr<Image> _image;
    std::string _path;
    bool _written = false;
    std::string _error;
    std::unique_ptr<BackgroundTask> _task;
};

}  // namespace engine

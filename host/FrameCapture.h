// Draws the current frame off screen and writes it as a PNG file.
#pragma once

#include <memory>
#include <string>

namespace host {

class FrameCapture {
public:
    virtual ~FrameCapture() = default;
    // Returns false and says why in error when the picture could not be made or written.
    virtual bool capture(const std::string& path, std::string* error) = 0;
};

// Draws the running scene with an off-screen GL context made on first use (EGL surfaceless).
std::unique_ptr<FrameCapture> makeOffscreenCapture();

}  // namespace host

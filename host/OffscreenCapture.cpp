#include "host/FrameCapture.h"

namespace host {

namespace {

// Stands in until the engine's off-screen renderer is part of this build.
class NoRendererCapture : public FrameCapture {
public:
    bool capture(const std::string&, std::string* error) override {
        *error = "this build has no off-screen renderer";
        return false;
    }
};

}  // namespace

std::unique_ptr<FrameCapture> makeOffscreenCapture() {
    return std::make_unique<NoRendererCapture>();
}

}  // namespace host

// A GL ES 2 context with no window, on EGL's surfaceless platform (Mesa; llvmpipe when headless).
#pragma once

#include <memory>
#include <string>

#include "engine/render/GLContext.h"

namespace engine {

class OffscreenContext : public GLContext {
public:
    // Null when EGL offers no surfaceless ES 2 context; error then says why.
    static std::unique_ptr<OffscreenContext> create(std::string* error = nullptr);
    ~OffscreenContext() override;
    bool isOffscreen() const override { return true; }
    // Leaves the context current on no thread, so that another thread can make it its own.
    void release();

protected:
    bool bind() override;

private:
    OffscreenContext() = default;
    void destroy();

    void* _display = nullptr;
    void* _context = nullptr;
};

}  // namespace engine

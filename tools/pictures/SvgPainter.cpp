/*
 * Renders an SVG file through librsvg and cairo into the canvas. The file is read whole, parsed,
 * given a small stylesheet carrying the entry's colour, drawn on a cairo surface of the canvas's
 * size, then converted pixel by pixel. Each step that fails returns at once with a message
 * starting with the file's path. The canvas is written only in the last step, so earlier failures
 * leave it as it was.
 */
#include "tools/pictures/SvgPainter.h"

#include <librsvg/rsvg.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

namespace pictures {

namespace {
// These deleters let unique_ptr release the C objects on every return path. Locals are destroyed
// in reverse order, so the cairo context goes before its surface.
struct HandleDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct CairoDeleter {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};

// Takes the message out of a GError (without its trailing newline) and frees it.
std::string takeMessage(GError* error) {
    // The text is copied before the error is freed, because the message belongs to the GError.
    std::string message = error ? error->message : "unknown error";
    if (error)
        g_error_free(error);
    while (!message.empty() && std::isspace(static_cast<unsigned char>(message.back())))
        message.pop_back();
    return message;
}

std::string located(const std::string& path, const std::string& message) {
    int line = SvgPainter::lineOf(message);
    return path + (line > 0 ? ":" + std::to_string(line) : "") + ": " + message;
}

// The picture's colour as the drawing's `color`, which `currentColor` takes.
std::string colourRule(const Colour& c) {
    char rule[96];
    // CSS wants alpha from 0 to 1 while the channels stay 0 to 255, so an alpha of 128 is written
    // as 0.5020.
    std::snprintf(rule, sizeof rule, "svg { color: rgba(%d, %d, %d, %.4f); }", c.r, c.g, c.b, c.a / 255.0);
    return rule;
}

// Cairo's premultiplied native-endian ARGB to straight RGBA; false when every pixel is transparent.
bool copyUnpremultiplied(cairo_surface_t* surface, Canvas& canvas) {
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    bool drawn = false;
    for (int y = 0; y < canvas.height; ++y) {
        for (int x = 0; x < canvas.width; ++x) {
            uint32_t argb;
            // Rows are found by cairo's stride, which may be wider than four bytes a pixel.
            // Copying into a 32-bit integer makes the shifts below work on either byte order.
            std::memcpy(&argb, data + static_cast<size_t>(y) * stride + x * 4, 4);
            uint32_t a = argb >> 24;
            uint8_t* px = &canvas.rgba[(static_cast<size_t>(y) * canvas.width + x) * 4];
            // Clear pixels carry no colour to recover, and dividing by their alpha would be a
            // division by zero.
            if (a == 0) {
                px[0] = px[1] = px[2] = px[3] = 0;
                continue;
            }
            drawn = true;
            // Divides the alpha back out, with a / 2 added to round: 64 at alpha 128 gives (16320
            // + 64) / 128 = 128. A premultiplied channel is at most its alpha, so the result stays
            // within 255.
            auto straight = [a](uint32_t value) { return static_cast<uint8_t>((value * 255 + a / 2) / a); };
            px[0] = straight((argb >> 16) & 0xff);
            px[1] = straight((argb >> 8) & 0xff);
            px[2] = straight(argb & 0xff);
            px[3] = static_cast<uint8_t>(a);
        }
    }
    return drawn;
}
}  // namespace

int SvgPainter::lineOf(const std::string& message) {
    const char* marker = "on line ";
    size_t at = message.find(marker);
    return at == std::string::npos ? 0 : std::atoi(message.c_str() + at + std::strlen(marker));
}

bool SvgPainter::paint(Canvas& canvas, const std::string& path, const Colour& colour, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the drawing";
        return false;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // GLib calls need this to be null on entry. It can be reused below because every failure
    // returns straight away.
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, HandleDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &failure));
    if (!handle) {
        error = located(path, takeMessage(failure));
        return false;
    }
    // Set before rendering, as the colour has to be known when the drawing's styles are worked
    // out.
    std::string rule = colourRule(colour);
    if (!rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(rule.data()), rule.size(),
                                    &failure)) {
        error = located(path, takeMessage(failure));
        return false;
    }
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, canvas.width, canvas.height));
    std::unique_ptr<cairo_t, CairoDeleter> cairo(cairo_create(surface.get()));
    RsvgRectangle viewport = {0, 0, static_cast<double>(canvas.width), static_cast<double>(canvas.height)};
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &failure)) {
        error = located(path, takeMessage(failure));
        return false;
    }
    // Cairo requires a flush before the surface's memory is read directly, or pending drawing
    // could be missed.
    cairo_surface_flush(surface.get());
    // By now the canvas has been overwritten with zeros if nothing was drawn.
    if (!copyUnpremultiplied(surface.get(), canvas)) {
        error = path + ": draws nothing at " + std::to_string(canvas.width) + "x" + std::to_string(canvas.height);
        return false;
    }
    return true;
}

}  // namespace pictures

// Makes the stand-in pack's pictures from the manifests:
//   tula_make_pictures [--svg DRAWINGS_FOLDER] OUTPUT_FOLDER FONT.ttf HAND_MADE_FOLDER MANIFEST...
// A name that is also a hand-made picture is refused: both would be written to the same file.
// A line naming a drawing ("castle.svg") rasterises that file of the drawings folder.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/PngWriter.h"
#include "tools/pictures/LabelPainter.h"
#include "tools/pictures/Manifest.h"
#include "tools/pictures/ShapePainter.h"
#include "tools/pictures/SvgPainter.h"

namespace {
// All files go into the one manifest, which is how a name repeated in two of them is caught. The
// path is passed along as the place, so messages from read() begin with it and are printed as they
// are.
bool readManifests(int count, char** paths, pictures::Manifest& manifest) {
    for (int i = 0; i < count; ++i) {
        std::ifstream in(paths[i], std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "tula_make_pictures: cannot read %s\n", paths[i]);
            return false;
        }
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        if (!manifest.read(text, paths[i], error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// Goes through the whole list instead of stopping at the first clash, so one run reports them all.
// The exists() overload with an error code does not throw; a path it cannot examine counts as
// absent.
bool clashesWithHandMade(const pictures::Manifest& manifest, const std::string& handMade) {
    bool clash = false;
    for (const pictures::PictureEntry& entry : manifest.pictures()) {
        std::error_code ignored;
        if (std::filesystem::exists(handMade + "/" + entry.name, ignored)) {
            std::fprintf(stderr, "tula_make_pictures: %s is in a manifest and also hand-made in %s\n",
                         entry.name.c_str(), handMade.c_str());
            clash = true;
        }
    }
    return clash;
}

// Draws the entry's shape or drawing; false with the reason on standard error.
bool paintPicture(const pictures::PictureEntry& entry, const std::string& drawings, pictures::Canvas& canvas) {
    // An empty drawing name means the entry uses a built-in shape, and that path cannot fail.
    if (entry.drawing.empty()) {
        pictures::ShapePainter::paint(canvas, entry.shape, entry.colour);
        return true;
    }
    // Checked for each entry rather than at start-up, so manifests with shapes alone work without
    // the --svg option.
    if (drawings.empty()) {
        std::fprintf(stderr, "%s: %s names a drawing, but no --svg folder was given\n", entry.where.c_str(),
                     entry.name.c_str());
        return false;
    }
    std::string error;
    if (!pictures::SvgPainter::paint(canvas, drawings + "/" + entry.drawing, entry.colour, error)) {
        // The first line says what is wrong in the SVG file, the second which picture and manifest
        // line asked for it.
        std::fprintf(stderr, "%s\n  (the drawing of %s, %s)\n", error.c_str(), entry.name.c_str(), entry.where.c_str());
        return false;
    }
    return true;
}

// Works on a fresh, fully transparent canvas, in a fixed order: shape or drawing, then label, then
// file. The label has to come second, because painting a drawing overwrites every pixel of the
// canvas. A failure in either fallible step prints its reason and returns false.
bool makePicture(const pictures::PictureEntry& entry, pictures::LabelPainter& labels, const std::string& drawings,
                 const std::string& folder) {
    pictures::Canvas canvas(entry.width, entry.height);
    if (!paintPicture(entry, drawings, canvas))
        return false;
    // The entry's colour is passed as the background even when a drawing was painted, whatever
    // colours that drawing contains.
    if (!entry.label.empty())
        labels.paint(canvas, entry.label, entry.colour);
    engine::Image image;
    image.init(entry.width, entry.height);
    // Canvas bytes are handed over without conversion, as straight RGBA with the top row first.
    image.data() = canvas.rgba;
    std::string error;
    if (!engine::writePngFile(image, folder + "/" + entry.name, &error)) {
        std::fprintf(stderr, "tula_make_pictures: %s: %s\n", entry.name.c_str(), error.c_str());
        return false;
    }
    return true;
}
}  // namespace

// Returns 2 for wrong usage, 1 when any step fails and 0 when every picture was made. All
// manifests are read and checked for clashes before the font is opened or a picture written, so a
// bad manifest leaves the output folder alone.
int main(int argc, char** argv) {
    std::string drawings;
    if (argc > 2 && std::string(argv[1]) == "--svg") {
        drawings = argv[2];
        // Moves past the option so the fixed arguments keep the same indexes with or without it.
        // For "--svg art out font.ttf hand a.txt" argc drops from 7 to 5, argv[1] becomes "out"
        // and argv[4] the first manifest.
        argc -= 2;
        argv += 2;
    }
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: tula_make_pictures [--svg DRAWINGS_FOLDER] OUTPUT_FOLDER FONT.ttf HAND_MADE_FOLDER "
                     "MANIFEST...\n");
        return 2;
    }
    std::string folder = argv[1];
    pictures::Manifest manifest;
    if (!readManifests(argc - 4, argv + 4, manifest) || clashesWithHandMade(manifest, argv[3]))
        return 1;
    pictures::LabelPainter labels;
    std::string error;
    if (!labels.open(argv[2], error)) {
        std::fprintf(stderr, "tula_make_pictures: %s\n", error.c_str());
        return 1;
    }
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    // Stops at the first picture that fails; those already written stay in the folder.
    for (const pictures::PictureEntry& entry : manifest.pictures()) {
        if (!makePicture(entry, labels, drawings, folder))
            return 1;
    }
    std::printf("tula_make_pictures: %zu pictures in %s\n", manifest.pictures().size(), folder.c_str());
    return 0;
}

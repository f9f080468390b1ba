// Packs the pack's pictures onto atlas pages, after the pictures are made:
//   tula_make_pages IMAGES_FOLDER WHOLE_TABLE SKELETONS_SOURCE SKELETONS_OUT MANIFEST...
// Each manifest's pictures go on the pages of its group (PageGroups.h), written to
// IMAGES_FOLDER/pages/GROUP.png (GROUP-N.png for more than one) with one frame list,
// IMAGES_FOLDER/pages.atlas, its regions named by the pictures' file names. Pictures of the whole
// table, and those larger than a page, stay whole. The skeleton atlases of SKELETONS_SOURCE are
// written to SKELETONS_OUT, each figure's parts on one page. A picture that cannot be read, or is
// not the size its manifest says, stops the build with the file and the reason.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/atlas/FigurePages.h"
#include "tools/atlas/PageGroups.h"
#include "tools/atlas/PagePacker.h"
#include "tools/atlas/PictureFiles.h"
#include "tools/atlas/WholePictures.h"
#include "tools/pictures/Manifest.h"

namespace fs = std::filesystem;

namespace {

bool readFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tula_make_pages: cannot read %s\n", path.c_str());
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Reads one manifest's pictures into their group; false with the file and reason on standard error.
bool readGroup(const std::string& manifestPath, const std::string& images, const pages::WholePictures& whole,
               std::map<std::string, pages::PictureImages>& groups) {
    std::string group = pages::pageGroupOf(fs::path(manifestPath).stem().string());
    if (group.empty()) {
        return true;
    }
    std::string text, error;
    pictures::Manifest manifest;
    if (!readFile(manifestPath, text)) {
        return false;
    }
    if (!manifest.read(text, manifestPath, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return false;
    }
    pages::PagePacker packer;
    for (const pictures::PictureEntry& entry : manifest.pictures()) {
        if (whole.contains(entry.name)) {
            continue;
        }
        if (!packer.fits({entry.name, entry.width, entry.height})) {
            std::printf("tula_make_pages: %s stays whole: larger than a page\n", entry.name.c_str());
            continue;
        }
        auto image = std::make_unique<engine::Image>();
        if (!pages::readPicture(images + "/" + entry.name, *image, error)) {
            std::fprintf(stderr, "tula_make_pages: %s (%s)\n", error.c_str(), entry.where.c_str());
            return false;
        }
        if (image->getWidth() != entry.width || image->getHeight() != entry.height) {
            std::fprintf(stderr, "tula_make_pages: %s/%s: %dx%d, but %s says %dx%d\n", images.c_str(),
                         entry.name.c_str(), image->getWidth(), image->getHeight(), entry.where.c_str(), entry.width,
                         entry.height);
            return false;
        }
        groups[group][entry.name] = std::move(image);
    }
    return true;
}

bool writeGroups(const std::map<std::string, pages::PictureImages>& groups, const std::string& images) {
    fs::path folder = fs::path(images) / "pages";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string frameList = "# The pack's atlas pages; written by tula_make_pages\n";
    for (const auto& group : groups) {
        std::string error;
        std::string text =
            pages::writePages(group.second, (folder / group.first).string(), "pages/" + group.first, error);
        if (text.empty()) {
            std::fprintf(stderr, "tula_make_pages: %s\n", error.c_str());
            return false;
        }
        frameList += text;
    }
    std::ofstream out(fs::path(images) / "pages.atlas", std::ios::binary | std::ios::trunc);
    out << frameList;
    if (!out.flush()) {
        std::fprintf(stderr, "tula_make_pages: cannot write %s/pages.atlas\n", images.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: tula_make_pages IMAGES_FOLDER WHOLE_TABLE SKELETONS_SOURCE SKELETONS_OUT MANIFEST...\n");
        return 2;
    }
    std::string images = argv[1], tableText, error;
    pages::WholePictures whole;
    if (!readFile(argv[2], tableText)) {
        return 1;
    }
    if (!whole.read(tableText, argv[2], error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::map<std::string, pages::PictureImages> groups;
    for (int i = 5; i < argc; ++i) {
        if (!readGroup(argv[i], images, whole, groups)) {
            return 1;
        }
    }
    if (!writeGroups(groups, images) || !pages::writeFigurePages(argv[3], images, argv[4])) {
        return 1;
    }
    std::printf("tula_make_pages: %zu groups in %s/pages\n", groups.size(), images.c_str());
    return 0;
}

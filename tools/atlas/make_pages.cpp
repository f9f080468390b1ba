// Packs the pack's pictures onto atlas pages, after the pictures are made:
//   tula_make_pages IMAGES_FOLDER HAND_MADE_FOLDER WHOLE_TABLE SKELETONS_SOURCE SKELETONS_OUT MANIFEST...
// Each manifest's pictures, and the hand-made pictures, go on the pages of their group
// (PageGroups.h), written to
// IMAGES_FOLDER/pages/GROUP.png (GROUP-N.png for more than one) with one frame list,
// IMAGES_FOLDER/pages.atlas, its regions named by the pictures' file names. Pictures of the whole
// table, and those larger than a page, stay whole. The skeleton atlases of SKELETONS_SOURCE are
// written to SKELETONS_OUT, each figure's parts on one page (FigurePages.h). A picture that cannot
// be read, or is not the size its manifest says, stops the build with the file and the reason.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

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

using Groups = std::map<std::string, pages::PictureImages>;

// A figure's part goes with its figure where the figure is drawn in another house.
std::map<std::string, std::string> partGroups(const std::string& skeletons, const std::string& images) {
    std::map<std::string, std::string> groups;
    for (const auto& figure : pages::readFigureParts(skeletons, images)) {
        std::string group = pages::figureGroupOf(figure.first);
        for (const std::string& part : figure.second) {
            if (!group.empty()) {
                groups[part] = group;
            }
        }
    }
    return groups;
}

// Reads one manifest's pictures into their group; false with the file and reason on standard error.
bool readGroup(const std::string& manifestPath, const std::string& images, const pages::WholePictures& whole,
               const std::map<std::string, std::string>& partGroups, Groups& groups) {
    std::string manifestGroup = pages::pageGroupOf(fs::path(manifestPath).stem().string());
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
        auto part = partGroups.find(entry.name);
        std::string group = pages::pictureGroupOf(entry.name);
        if (group.empty()) {
            group = part == partGroups.end() ? manifestGroup : part->second;
        }
        groups[group][entry.name] = std::move(image);
    }
    return true;
}

// The hand-made pictures each go with their group or are kept whole; one with neither stops the build.
bool readHandMade(const std::string& folder, const pages::WholePictures& whole, Groups& groups) {
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".png") {
            files.insert(entry.path());
        }
    }
    for (const fs::path& file : files) {
        std::string name = file.filename().string(), group = pages::pictureGroupOf(name), error;
        if (whole.contains(name)) {
            continue;
        }
        if (group.empty()) {
            std::fprintf(stderr,
                         "tula_make_pages: %s: a hand-made picture with no page group (tools/atlas/PageGroups.cpp) "
                         "and not kept whole (tools/atlas/whole_pictures.txt)\n",
                         file.string().c_str());
            return false;
        }
        auto image = std::make_unique<engine::Image>();
        if (!pages::readPicture(file.string(), *image, error)) {
            std::fprintf(stderr, "tula_make_pages: %s\n", error.c_str());
            return false;
        }
        groups[group][name] = std::move(image);
    }
    return true;
}

bool writeGroups(const Groups& groups, const std::string& images, std::map<std::string, pages::WrittenPages>& written) {
    fs::path folder = fs::path(images) / "pages";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string frameList;
    for (const auto& group : groups) {
        std::string error;
        pages::WrittenPages& pages = written[group.first];
        if (!pages::writePages(group.second, (folder / group.first).string(), "pages/" + group.first, pages, error)) {
            std::fprintf(stderr, "tula_make_pages: %s\n", error.c_str());
            return false;
        }
        frameList += pages.atlasText;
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
    if (argc < 6) {
        std::fprintf(stderr,
                     "usage: tula_make_pages IMAGES_FOLDER HAND_MADE_FOLDER WHOLE_TABLE SKELETONS_SOURCE SKELETONS_OUT "
                     "MANIFEST...\n");
        return 2;
    }
    std::string images = argv[1], handMade = argv[2], table = argv[3], skeletons = argv[4], skeletonsOut = argv[5];
    std::string tableText, error;
    pages::WholePictures whole;
    if (!readFile(table, tableText)) {
        return 1;
    }
    if (!whole.read(tableText, table, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::map<std::string, std::string> parts = partGroups(skeletons, images);
    Groups groups;
    for (int i = 6; i < argc; ++i) {
        if (!readGroup(argv[i], images, whole, parts, groups)) {
            return 1;
        }
    }
    std::map<std::string, pages::HandMadePart> figureParts;
    if (!readHandMade(handMade, whole, groups) || !pages::readHandMadeFigures(skeletons, figureParts)) {
        return 1;
    }
    for (auto& part : figureParts) {
        groups[part.second.group][part.first] = std::move(part.second.image);
    }
    std::map<std::string, pages::WrittenPages> written;
    if (!writeGroups(groups, images, written)) {
        return 1;
    }
    std::map<std::string, pages::PlacedPicture> placed;
    for (const auto& group : written) {
        std::map<std::string, pages::PlacedPicture> places = group.second.placed();
        placed.insert(places.begin(), places.end());
    }
    if (!pages::writeFigureAtlases(skeletons, images, skeletonsOut, placed)) {
        return 1;
    }
    std::printf("tula_make_pages: %zu groups in %s/pages\n", groups.size(), images.c_str());
    return 0;
}

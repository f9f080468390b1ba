// The built stand-in pack: every manifest picture is there, the size it says, labelled and distinct.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// One manifest line cut down to the two fields compared with the built picture: its file name, and
// its size kept as the text "WxH".
struct Listed {
    std::string name;
    std::string size;
};

// Name and size of every picture line of every manifest.
std::vector<Listed> listedPictures() {
    // The folder is read from the source tree, while the pictures come from the build tree. A
    // picture listed in the source and absent from the build therefore shows up as a failure.
    std::vector<Listed> listed;
    for (const auto& entry : fs::directory_iterator(TULA_SOURCE_ASSETS "/manifests")) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            Listed picture;
            // Blank lines and lines of one word fail the reads and are skipped. A comment such as
            // "# fine" reads well as two words, so the '#' test is what drops it.
            if (words >> picture.name >> picture.size && picture.name[0] != '#')
                listed.push_back(picture);
        }
    }
    return listed;
}

// The tool's place is worked out from the built assets: with assets in /b/assets the path is
// /b/tools/tula_make_pictures.
std::string tool() { return fs::path(TULA_BUILT_ASSETS).parent_path().string() + "/tools/tula_make_pictures"; }

// Runs the generator; gives its exit status and what it wrote on standard error.
int runTool(const std::string& arguments, std::string& errors, const testsupport::TempDir& dir) {
    // std::system hands back only a status, so standard error goes through a file in dir. Each run
    // overwrites that file, and errors holds the text of the latest run alone.
    std::string command = tool() + " " + arguments + " 2>" + dir.file("errors.txt") + " >/dev/null";
    int status = std::system(command.c_str());
    errors = testsupport::readFile(dir.file("errors.txt"));
    // std::system returns a wait status, not the exit code itself, so it has to be unpacked. The
    // -1 for a run that did not exit normally can match neither the 0 nor the 1 the tests expect.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

TEST(PicturePack, HoldsEveryFolderOfTheLayout) {
    for (const std::string& folder : FileUtils::searchFolders()) {
        EXPECT_TRUE(FileUtils::isDirectory(std::string(TULA_BUILT_ASSETS) + "/" + folder)) << folder;
    }
}

TEST(PicturePack, EveryListedPictureIsBuiltAtItsSizeWithALabel) {
    std::vector<Listed> listed = listedPictures();
    ASSERT_FALSE(listed.empty());
    FileUtils& files = FileUtils::getInstance();
    // The asset root belongs to the shared FileUtils instance, so the old one is kept for the last
    // line of the test to put back.
    std::string saved = files.getAssetRoot();
    files.setAssetRoot(TULA_BUILT_ASSETS);
    // Holds whole pixel buffers. Inserting one that is already there gives second == false, which
    // is how two look-alike pictures are found.
    std::set<std::vector<uint8_t>> seen;
    for (const Listed& picture : listed) {
        Image image;
        ASSERT_TRUE(image.initWithImageFile(picture.name)) << picture.name;
        EXPECT_EQ(std::to_string(image.getWidth()) + "x" + std::to_string(image.getHeight()), picture.size)
            << picture.name;
        std::set<uint32_t> colours;
        const std::vector<uint8_t>& px = image.data();
        // Four bytes make a pixel and the fourth is its alpha. Only fully opaque pixels count,
        // packed as 0xRRGGBB: opaque red (255, 0, 0) goes in as 0xFF0000, and a half-transparent
        // edge is left out.
        for (size_t i = 0; i + 3 < px.size(); i += 4) {
            if (px[i + 3] == 255)
                colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
        }
        EXPECT_GT(colours.size(), 8u) << picture.name << " shows no label";
        EXPECT_TRUE(seen.insert(px).second) << picture.name << " looks like another picture";
    }
    files.setAssetRoot(saved);
}

TEST(PicturePack, TheGeneratorRefusesBadManifestsByLine) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    struct Case {
        const char* manifest;
        const char* message;
    };
    // The number after "m.txt:" counts from 1 and includes comment lines: in the first case a
    // comment and a good line come before the bad one, hence 3.
    const Case cases[] = {
        {"# fine\nok.png 10x10 box red\nbad.png 10 box red\n", "m.txt:3: bad size"},
        {"a.png 10x10 blob red\n", "m.txt:1: unknown shape"},
        {"a.png 10x10 box #12345\n", "m.txt:1: bad colour"},
        {"a.jpg 10x10 box red\n", "m.txt:1: \"a.jpg\" is not a plain .png file name"},
        {"a.png 10x10 box red\na.png 20x20 box red\n", "m.txt:2: \"a.png\" is listed twice"},
        {"a.png 10x10 box\n", "m.txt:1: expected NAME WxH SHAPE COLOUR"},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(dir.file("m.txt"), c.manifest);
        std::string errors;
        // The status must be exactly 1. A shell that cannot find the tool gives 127, so a missing
        // tool does not pass for a refusal.
        EXPECT_EQ(
            runTool(dir.file("out") + " " + kFont + " " + dir.file("hand") + " " + dir.file("m.txt"), errors, dir), 1)
            << c.manifest;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        // Only the first case names ok.png, on a good line above the bad one. It shows that a
        // manifest failing further down leaves no picture from its earlier lines.
        EXPECT_FALSE(FileUtils::isFile(dir.file("out/ok.png")));
    }
}

TEST(PicturePack, TheGeneratorRefusesANameThatIsAlsoHandMade) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    // The text is no PNG, yet the clash must still be reported: the name is enough.
    testsupport::writeFile(dir.file("hand/logo.png"), "drawn by a person");
    // The heart line has words after its colour, and the second run below accepts them.
    testsupport::writeFile(dir.file("m.txt"), "logo.png 64x64 star gold\nother.png 64x64 heart pink the other\n");
    std::string errors;
    std::string arguments = dir.file("out") + " " + kFont + " ";
    EXPECT_EQ(runTool(arguments + dir.file("hand") + " " + dir.file("m.txt"), errors, dir), 1);
    EXPECT_NE(errors.find("logo.png is in a manifest and also hand-made"), std::string::npos) << errors;
    // With the hand-made file gone the same command must succeed, so the clash was the only reason
    // for the refusal.
    fs::remove(dir.file("hand/logo.png"));
    EXPECT_EQ(runTool(arguments + dir.file("hand") + " " + dir.file("m.txt"), errors, dir), 0) << errors;
    EXPECT_TRUE(FileUtils::isFile(dir.file("out/logo.png")));
    EXPECT_TRUE(FileUtils::isFile(dir.file("out/other.png")));
}

// The program finds the pack beside itself, with no --assets: a house and its title picture load.
TEST(PicturePack, TheProgramFindsThePackBesideItself) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("script.txt"), "house 23\nstart\nframes 1\n");
    std::string command = std::string(TULA_HOST_BINARY) + " --headless --trace --script " + dir.file("script.txt") +
                          " > " + dir.file("out.txt") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string out = testsupport::readFile(dir.file("out.txt"));
    EXPECT_NE(out.find("house 23"), std::string::npos) << out;
    // A missing file would leave such a line in the trace. Its absence means something only
    // because the check above proves the house was reached.
    EXPECT_EQ(out.find("missing canzhuo.csb"), std::string::npos) << out;
    EXPECT_EQ(out.find("missing title_canzhuo.png"), std::string::npos) << out;
}

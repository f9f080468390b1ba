// The built stand-in pack: every manifest picture is there, the size it says, drawn and distinct;
// labels are words a parent reads. The generator's errors name the file and line.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "support/TempDir.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
// One picture line of a manifest. The look leaves out the name, so that two names with the same
// look may share the same pixels.
struct Listed {
    std::string name;
    std::string size;
    std::string look;   // the shape or drawing, colour and label: two lines alike draw alike
    std::string label;  // empty when the picture carries no words
};

// Every picture line of every manifest.
std::vector<Listed> listedPictures() {
    std::vector<Listed> listed;
    // Every entry of the folder is read as a manifest, so a new one is covered without a change
    // here.
    for (const auto& entry : fs::directory_iterator(TULA_SOURCE_ASSETS "/manifests")) {
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream words(line);
            Listed picture;
            std::string shape, colour;
            // Blank lines and lines with fewer than four words fail to extract and are skipped.
            // The name is looked at only after all four were read, so it has a first character.
            if (!(words >> picture.name >> picture.size >> shape >> colour) || picture.name[0] == '#')
                continue;
            // Takes the rest of the line, inner spaces included, after the blanks that follow the
            // colour. When nothing follows, the label stays empty.
            std::getline(words >> std::ws, picture.label);
            picture.look = picture.size + " " + shape + " " + colour + " " + picture.label;
            listed.push_back(picture);
        }
    }
    return listed;
}

// Why a label is not words a parent reads ("pifu2", "zh1", "title_spa", the file's stem); empty when it is.
std::string notPlainWords(const std::string& label, const std::string& name) {
    // A name without a dot is its own stem, because rfind then gives npos and substr takes
    // everything.
    std::string stem = name.substr(0, name.rfind('.'));
    if (label == stem)
        return "the file's stem";
    if (label.find('_') != std::string::npos || label.find(".png") != std::string::npos ||
        label.find(".svg") != std::string::npos)
        return "a file name";
    std::istringstream words(label);
    std::string word;
    while (words >> word) {
        // Both flags start again for each word, so only letters and digits within one word count
        // against the label: "pifu2" is refused, while "room 2" or a plain "3" passes.
        bool letters = false, digits = false;
        for (char c : word) {
            // The cast matters for bytes above 127, as in accented letters: isalpha is undefined
            // for a negative value other than EOF.
            letters = letters || std::isalpha(static_cast<unsigned char>(c));
            digits = digits || std::isdigit(static_cast<unsigned char>(c));
        }
        if (letters && digits)
            return "an internal name \"" + word + "\"";
    }
    return "";
}

std::string tool() { return fs::path(TULA_BUILT_ASSETS).parent_path().string() + "/tools/tula_make_pictures"; }

// Runs the generator; gives its exit status and what it wrote on standard error.
int runTool(const std::string& arguments, std::string& errors, const testsupport::TempDir& dir) {
    // The generator's messages are caught in the test's folder, and its standard output is
    // dropped.
    std::string command = tool() + " " + arguments + " 2>" + dir.file("errors.txt") + " >/dev/null";
    int status = std::system(command.c_str());
    errors = testsupport::readFile(dir.file("errors.txt"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The generator is handed this font as a file, so the tests that run it depend on DejaVu Sans Bold
// being installed at this path.
const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}  // namespace

TEST(PicturePack, HoldsEveryFolderOfTheLayout) {
    // The list of folders comes from the engine's own search list, so a folder added there must
    // also be in the built pack.
    for (const std::string& folder : FileUtils::searchFolders()) {
        EXPECT_TRUE(FileUtils::isDirectory(std::string(TULA_BUILT_ASSETS) + "/" + folder)) << folder;
    }
}

TEST(PicturePack, EveryListedPictureIsBuiltAtItsSizeDrawnAndDistinct) {
    std::vector<Listed> listed = listedPictures();
    // An empty list would let the loop below pass without looking at a single picture.
    ASSERT_FALSE(listed.empty());
    FileUtils& files = FileUtils::getInstance();
    std::string saved = files.getAssetRoot();
    // The pictures below are loaded by bare name, so the asset root has to point at the built pack
    // first.
    files.setAssetRoot(TULA_BUILT_ASSETS);
    std::map<std::vector<uint8_t>, std::string> seen;  // pixels -> the look that drew them
    for (const Listed& picture : listed) {
        Image image;
        ASSERT_TRUE(image.initWithImageFile(picture.name)) << picture.name;
        // Width and height are joined in the manifest's own form, such as "64x64", and compared as
        // text.
        EXPECT_EQ(std::to_string(image.getWidth()) + "x" + std::to_string(image.getHeight()), picture.size)
            << picture.name;
        const std::vector<uint8_t>& px = image.data();
        size_t drawn = 0;
        // Pixels are four bytes with alpha last, so this visits the alpha of each one and counts
        // those that are not fully transparent.
        for (size_t i = 3; i < px.size(); i += 4)
            drawn += px[i] > 0;
        // More than about 2% of the pixels must be drawn. A 100x100 picture has 40000 bytes, and
        // 40000 / 4 / 50 is 200, so it needs at least 201. Below 50 pixels the limit rounds down
        // to 0 and one drawn pixel is enough.
        EXPECT_GT(drawn, px.size() / 4 / 50) << picture.name << " is nearly empty";
        // emplace keeps the first entry for a set of pixels and reports false when they are
        // already there. In that case the two pictures must have been listed with the same look;
        // otherwise two different lines gave one image.
        auto known = seen.emplace(px, picture.look);
        EXPECT_TRUE(known.second || known.first->second == picture.look)
            << picture.name << " looks like a picture listed differently";
    }
    files.setAssetRoot(saved);
}

TEST(PicturePack, LabelsArePlainWords) {
    for (const Listed& picture : listedPictures()) {
        if (picture.label.empty())
            continue;
        EXPECT_EQ(notPlainWords(picture.label, picture.name), "") << picture.name << ": \"" << picture.label << "\"";
    }
    // The check itself tells internal names from words.
    EXPECT_NE(notPlainWords("room pifu2", "jiejing_fangzi_body_pifu2.png"), "");
    // Not the stem of its file and without an underscore, so the mix of a letter and a digit in
    // one word is what refuses it. The two labels that follow are caught earlier, as the stems of
    // their files.
    EXPECT_NE(notPlainWords("zh1", "jiejing_chengbao_chengbao_zhuangshi1.png"), "");
    EXPECT_NE(notPlainWords("title_spa", "title_spa.png"), "");
    EXPECT_NE(notPlainWords("anniu3", "anniu3.png"), "");
    EXPECT_EQ(notPlainWords("dwarfs' house", "title_bg1_airen.png"), "");
    // Digits alone are fine, as on a level number.
    EXPECT_EQ(notPlainWords("3", "n3_level.png"), "");
}

TEST(PicturePack, TheGeneratorRefusesBadManifestsByLine) {
    testsupport::TempDir dir;
    // The hand-made folder is a required argument, so an empty one is made even though these cases
    // do not use it.
    fs::create_directory(dir.file("hand"));
    struct Case {
        const char* manifest;
        const char* message;
    };
    const Case cases[] = {
        {"# fine\nok.png 10x10 box red\nbad.png 10 box red\n", "m.txt:3: bad size"},
        {"a.png 10x10 blob red\n", "m.txt:1: unknown shape"},
        {"a.png 10x10 sub/castle.svg red\n", "m.txt:1: unknown shape"},
        {"a.png 10x10 box #12345\n", "m.txt:1: bad colour"},
        {"a.jpg 10x10 box red\n", "m.txt:1: \"a.jpg\" is not a plain .png file name"},
        {"a.png 10x10 box red\na.png 20x20 box red\n", "m.txt:2: \"a.png\" is listed twice"},
        {"a.png 10x10 box\n", "m.txt:1: expected NAME WxH SHAPE COLOUR"},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(dir.file("m.txt"), c.manifest);
        std::string errors;
        // The status must be exactly 1: the -1 that runTool gives for an abnormal end does not
        // pass as a refusal.
        EXPECT_EQ(
            runTool(dir.file("out") + " " + kFont + " " + dir.file("hand") + " " + dir.file("m.txt"), errors, dir), 1)
            << c.manifest;
        EXPECT_NE(errors.find(c.message), std::string::npos) << errors;
        // The first manifest has a good line before the bad one, and even that picture must not be
        // written. The folder is shared by the cases, so the check holds after each of them.
        EXPECT_FALSE(FileUtils::isFile(dir.file("out/ok.png")));
    }
}

TEST(PicturePack, TheGeneratorRefusesANameThatIsAlsoHandMade) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    // The content is no picture at all; the clash is between names.
    testsupport::writeFile(dir.file("hand/logo.png"), "drawn by a person");
    testsupport::writeFile(dir.file("m.txt"), "logo.png 64x64 star gold\nother.png 64x64 heart pink the other\n");
    std::string errors;
    std::string arguments = dir.file("out") + " " + kFont + " ";
    EXPECT_EQ(runTool(arguments + dir.file("hand") + " " + dir.file("m.txt"), errors, dir), 1);
    EXPECT_NE(errors.find("logo.png is in a manifest and also hand-made"), std::string::npos) << errors;
    // With only the hand-made file gone, the same manifest must now work, which shows that the
    // clash was the sole reason for the refusal.
    fs::remove(dir.file("hand/logo.png"));
    EXPECT_EQ(runTool(arguments + dir.file("hand") + " " + dir.file("m.txt"), errors, dir), 0) << errors;
    EXPECT_TRUE(FileUtils::isFile(dir.file("out/logo.png")));
    EXPECT_TRUE(FileUtils::isFile(dir.file("out/other.png")));
}

// A manifest line may name a drawing of the --svg folder: it is scaled to the picture's size, its
// currentColor is the line's colour, and nothing is drawn where the drawing leaves the picture empty.
TEST(PicturePack, TheGeneratorRasterisesADrawingToThePictureSize) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    fs::create_directory(dir.file("svg"));
    // The left half of a 10 x 10 drawing, in the picture's colour; a blue dot in the right half's top.
    testsupport::writeFile(dir.file("svg/half.svg"),
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" "
                           "preserveAspectRatio=\"none\">\n"
                           "<rect x=\"0\" y=\"0\" width=\"5\" height=\"10\" fill=\"currentColor\"/>\n"
                           "<rect x=\"7\" y=\"1\" width=\"2\" height=\"2\" fill=\"#0000ff\"/>\n</svg>\n");
    // The 10x10 drawing is stretched to 40x20, by 4 across and 2 down. The left half then covers
    // columns 0 to 19, and the blue dot at 7, 1 covers columns 28 to 35 and rows 2 to 5.
    testsupport::writeFile(dir.file("m.txt"), "half.png 40x20 half.svg #ff8000\n");
    std::string errors;
    ASSERT_EQ(runTool("--svg " + dir.file("svg") + " " + dir.file("out") + " " + kFont + " " + dir.file("hand") + " " +
                          dir.file("m.txt"),
                      errors, dir),
              0)
        << errors;
    Image image;
    ASSERT_TRUE(image.initWithImageFile(dir.file("out/half.png")));
    ASSERT_EQ(image.getWidth(), 40);
    ASSERT_EQ(image.getHeight(), 20);
    auto at = [&](int x, int y) {  // rows from the top
        // The offset uses the width of 40 checked above. For (5, 10) it is (10 * 40 + 5) * 4 =
        // 1620.
        const uint8_t* px = &image.data()[(static_cast<size_t>(y) * 40 + x) * 4];
        return std::vector<int>{px[0], px[1], px[2], px[3]};
    };
    EXPECT_EQ(at(5, 10), (std::vector<int>{255, 128, 0, 255})) << "the colour of the line, left half";
    // The last column and the last row of the left half. A drawing that kept its proportions would
    // not fill both directions.
    EXPECT_EQ(at(19, 19), (std::vector<int>{255, 128, 0, 255})) << "stretched to the full width's half";
    EXPECT_EQ(at(31, 3), (std::vector<int>{0, 0, 255, 255})) << "the drawing's own colour";
    // Right of the left half and outside the dot, so the alpha must be 0.
    EXPECT_EQ(at(25, 15)[3], 0) << "transparent where nothing is drawn";
    EXPECT_EQ(at(39, 19)[3], 0);
}

TEST(PicturePack, ABrokenDrawingStopsTheBuildNamingFileAndLine) {
    testsupport::TempDir dir;
    fs::create_directory(dir.file("hand"));
    fs::create_directory(dir.file("svg"));
    testsupport::writeFile(dir.file("svg/open.svg"),
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n"
                           "<rect x=\"1\" y=\"1\"\n width=\"8\" height=\"8\">\n</svg>\n");
    // Well formed but with no shapes in it, so it can only be refused once it has been drawn.
    testsupport::writeFile(dir.file("svg/empty.svg"),
                           "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\">\n</svg>\n");
    testsupport::writeFile(dir.file("svg/text.svg"), "a castle\n");
    struct Case {
        const char* manifest;
        std::vector<std::string> messages;
    };
    const std::string svg = dir.file("svg");
    // Each case asks for two places in the message: the drawing, with a line where its text is at
    // fault, and the manifest line that named it. In the first case a good line comes before, so
    // the manifest line is 2.
    const Case cases[] = {
        {"ok.png 8x8 box red\nbad.png 20x20 open.svg red\n", {svg + "/open.svg:5: ", "m.txt:2", "bad.png"}},
        {"bad.png 20x20 text.svg red\n", {svg + "/text.svg:1: ", "m.txt:1"}},
        {"bad.png 20x20 empty.svg red\n", {svg + "/empty.svg: draws nothing at 20x20", "m.txt:1"}},
        {"bad.png 20x20 gone.svg red\n", {svg + "/gone.svg: cannot read the drawing", "m.txt:1"}},
    };
    for (const Case& c : cases) {
        testsupport::writeFile(dir.file("m.txt"), c.manifest);
        std::string errors;
        std::string arguments = dir.file("out") + " " + kFont + " " + dir.file("hand") + " " + dir.file("m.txt");
        // The --svg option goes in front of the other arguments, whose order stays the same as
        // without it.
        EXPECT_EQ(runTool("--svg " + svg + " " + arguments, errors, dir), 1) << c.manifest;
        for (const std::string& message : c.messages)
            EXPECT_NE(errors.find(message), std::string::npos) << message << " not in: " << errors;
        EXPECT_FALSE(FileUtils::isFile(dir.file("out/bad.png")));
    }
    // The same broken drawing without --svg: the message must now be about the missing folder, not
    // about the drawing's text.
    testsupport::writeFile(dir.file("m.txt"), "bad.png 20x20 open.svg red\n");
    std::string errors;
    EXPECT_EQ(runTool(dir.file("out") + " " + kFont + " " + dir.file("hand") + " " + dir.file("m.txt"), errors, dir),
              1);
    EXPECT_NE(errors.find("m.txt:1: bad.png names a drawing, but no --svg folder was given"), std::string::npos)
        << errors;
}

// The program finds the pack beside itself, with no --assets: a house and its title picture load.
TEST(PicturePack, TheProgramFindsThePackBesideItself) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir.file("script.txt"), "house 23\nstart\nframes 1\n");
    // The command has no --assets, and the trace goes to a file so that it can be searched.
    std::string command = std::string(TULA_HOST_BINARY) + " --headless --trace --script " + dir.file("script.txt") +
                          " > " + dir.file("out.txt") + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::string out = testsupport::readFile(dir.file("out.txt"));
    // Proves that the house's trace was written. Without it, the two checks for absent "missing"
    // lines would also pass on empty output.
    EXPECT_NE(out.find("house 23"), std::string::npos) << out;
    EXPECT_EQ(out.find("missing canzhuo.csb"), std::string::npos) << out;
    EXPECT_EQ(out.find("missing title_canzhuo.png"), std::string::npos) << out;
}

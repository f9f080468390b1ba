/*
 * Checks how names become paths, which files may be read and where user data goes. Lookups run
 * against the fixture pack, whose files are placed so that the folder order decides the result,
 * while the size limit is tried on files made in a temporary folder. The asset root belongs to a
 * shared object, so the fixture saves it and puts it back around each test.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/TempDir.h"

using namespace engine;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = files.getAssetRoot();
        files.setAssetRoot(root);
    }
    void TearDown() override { files.setAssetRoot(saved); }
    FileUtils& files = FileUtils::getInstance();
    std::string root = TULA_TEST_FIXTURES "/pack";
    std::string saved;
};

TEST_F(FileUtilsTest, BareNamesAreSearchedInTheFixedFolderOrder) {
    struct Case {
        const char* name;
        std::string path;
    };
    // A bare name takes the first folder that has it, so twice.txt comes from layouts though
    // images has one too. A name with a folder is tried under the search folders as well
    // (sub/deep.txt) and also from the root (images/twice.txt). A name that is not found, or is
    // empty, gives an empty path.
    const Case cases[] = {
        {"twice.txt", root + "/layouts/twice.txt"},  // layouts come before images
        {"only_sound.txt", root + "/sounds/only_sound.txt"},
        {"root.txt", root + "/root.txt"},
        {"sub/deep.txt", root + "/layouts/sub/deep.txt"},
        {"images/twice.txt", root + "/images/twice.txt"},
        {"absent.txt", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.fullPathForName(c.name), c.path) << c.name;
    EXPECT_EQ(FileUtils::searchFolders(),
              (std::vector<std::string>{"layouts", "images", "skeletons", "particles", "maps", "bodies", "sounds"}));
}

TEST_F(FileUtilsTest, FullPathsAndReading) {
    std::string full = root + "/images/twice.txt";
    EXPECT_EQ(files.fullPathForName(full), full);
    EXPECT_EQ(files.fullPathForName(root + "/nothing"), "");
    std::string text;
    ASSERT_TRUE(files.readText("twice.txt", text));
    EXPECT_EQ(text, "layouts\n");
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(files.readBytes(full, bytes));
    // The size tells the two copies apart: the text read from layouts above has 8 bytes, this one
    // from images has 7.
    EXPECT_EQ(bytes.size(), 7u);
    EXPECT_FALSE(files.readText("absent.txt", text));
    EXPECT_TRUE(files.exists("root.txt"));
    EXPECT_FALSE(files.exists(root + "/layouts"));  // folders are not files
}

// A folder, a device and a file beyond the size limit are refused whole, with nothing read.
TEST_F(FileUtilsTest, OnlyRegularFilesOfASaneSizeAreRead) {
    testsupport::TempDir dir;
    const std::string huge = dir.file("huge.bin");
    testsupport::writeFile(huge, "x");
    // One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(huge, FileUtils::kMaxFileSize + 1);  // sparse: no disk used
    const std::string limit = dir.file("limit.bin");
    testsupport::writeFile(limit, "x");
    std::filesystem::resize_file(limit, 4096);
    struct Case {
        std::string path;
        bool read;
    };
    // /dev/zero never reaches an end, so a reader that did not check the file type first would not
    // come back from it.
    const Case cases[] = {{root + "/layouts", false}, {"/dev/zero", false}, {huge, false}, {limit, true}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(FileUtils::readFile(c.path, bytes), c.read) << c.path;
        EXPECT_EQ(bytes.size(), c.read ? 4096u : 0u) << c.path;
    }
}

TEST_F(FileUtilsTest, WritablePathFollowsTheUserDataFolder) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied because the pointer from getenv() may no longer be valid once the variable is
    // changed.
    std::string keep = oldXdg ? oldXdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), "/tmp/xdg-test/tulagala");
    unsetenv("XDG_DATA_HOME");
    // Gives HOME a value where the environment has none, since the expected path below is built
    // from it and a std::string can't be made from null.
    setenv("HOME", std::getenv("HOME") ? std::getenv("HOME") : "/root", 1);
    EXPECT_EQ(FileUtils::defaultWritablePath(), std::string(std::getenv("HOME")) + "/.local/share/tulagala");
    // If the variable was not set at the start, the unsetenv() above has already restored that
    // state.
    if (oldXdg)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

// Two writers of one file at once: neither can cut short what the other has written.
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "support/TempDir.h"

using namespace engine;
using testsupport::readFile;

// Writer A has written and synced its file and stops before the rename (as a copy of the game
// that is slow or about to be killed); writer B writes the same path meanwhile. A's rename must
// still put A's whole content in place, never B's or an emptied file.
TEST(AtomicFileTest, AWriterHeldBeforeItsRenameKeepsItsWholeFile) {
    testsupport::TempDir dir;
    const std::string path = dir.file("settings.json");
    const std::string a(4096, 'a');
    const std::string b(64, 'b');
    std::string error;
    const std::string held = AtomicFile::writeTemporary(path, a, error);
    ASSERT_FALSE(held.empty()) << error;
    ASSERT_TRUE(AtomicFile::write(path, b, error)) << error;
    EXPECT_EQ(readFile(path), b);
    EXPECT_EQ(readFile(held), a) << "B cut A's file short";
    ASSERT_TRUE(AtomicFile::replace(held, path, error)) << error;
    EXPECT_EQ(readFile(path), a);
}

TEST(AtomicFileTest, ExclusiveCreationRefusesAnythingAlreadyThereLinksIncluded) {
    testsupport::TempDir dir;
    const std::string link = dir.file("picture-0001.png");
    std::filesystem::create_symlink(dir.file("elsewhere.png"), link);
    std::string error;
    EXPECT_FALSE(AtomicFile::createExclusive(link, error));
    EXPECT_EQ(errno, EEXIST);
    EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere.png")));
    EXPECT_TRUE(AtomicFile::createExclusive(dir.file("picture-0002.png"), error)) << error;
    EXPECT_FALSE(AtomicFile::createExclusive(dir.file("picture-0002.png"), error));
}

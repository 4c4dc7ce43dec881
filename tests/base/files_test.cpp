/*
 * Checks how PathResolver finds files in a user folder laid over a data folder, and how
 * replaceFile behaves when writing fails. The fixture puts both folders under one temporary root,
 * so tests can plant files in either and see which one a name reaches.
 */
#include "base/files.h"
#include "base/path_resolver.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace base {
namespace {

class Paths : public testing::Test {
protected:
    std::string contentsOf(std::string_view name) const
    {
        // A missing file reads as "-". The copy into a string is made before the temporary bytes
        // are gone.
        return std::string(asText(paths.read(name).value_or(Bytes{'-'})));
    }

    test::TempFolder root;
    PathResolver paths{root / "user", root / "data"};
};

TEST_F(Paths, IgnoreCaseAndTheKindOfSlash)
{
    root.write("data/Art/Terrain/Roads.pcx", "roads");
    for (const char* name : {"art\\terrain\\ROADS.PCX", ".\\Art//Terrain/roads.pcx", "Art/Units/../Terrain/Roads.pcx"})
        EXPECT_EQ(contentsOf(name), "roads") << name;
    EXPECT_EQ(contentsOf("Art/Terrain"), "-");
}

TEST_F(Paths, WriteToTheUserFolderWhichIsReadFirst)
{
    root.write("data/Saves/a.sav", "shipped");
    root.write("data/Saves/c.sav", "shipped");
    root.write("user/SAVES/b.sav", "mine");
    EXPECT_EQ(contentsOf("saves\\a.sav"), "shipped");

    ASSERT_TRUE(paths.write("saves\\A.sav", asBytes("mine")));
    // The write reuses the existing folder SAVES despite its case, while the new file takes its
    // name as given.
    EXPECT_EQ(root.read("user/SAVES/A.sav"), "mine");
    EXPECT_EQ(contentsOf("saves\\a.sav"), "mine");

    std::string names;
    for (const PathResolver::Entry& entry : paths.list("saves"))
        names += entry.name + ' ';
    // Both folders are merged in order of name, and the user's A.sav hides the shipped a.sav.
    EXPECT_EQ(names, "A.sav b.sav c.sav ");

    EXPECT_TRUE(paths.remove("saves/a.sav"));
    // Only the user's copy can be removed, so a second call finds nothing and the shipped file
    // shows again.
    EXPECT_FALSE(paths.remove("saves/a.sav"));
    EXPECT_EQ(contentsOf("saves\\a.sav"), "shipped");
}

TEST_F(Paths, ANameFromAFileCannotClimbOut)
{
    const std::string secret = root.write("secret", "secret");
    root.write("data/Art/x", "");
    EXPECT_EQ(contentsOf("..\\secret"), "-");
    EXPECT_EQ(contentsOf("Art/../../secret"), "-");
    EXPECT_EQ(contentsOf(PathResolver::confined(secret)), "-");
    EXPECT_FALSE(paths.write("../secret", {}));
    EXPECT_EQ(contentsOf(secret), "secret") << "the player may choose any file";
    EXPECT_EQ(toPlainName("../a\\b"), "___a_b");
}

TEST(Files, AFailedReplacementLeavesTheOldFileAndNothingElse)
{
    const test::TempFolder folder;
    const std::string path = folder.write("game.sav", "old");

    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    // A limit of 100 bytes makes the write of 1000 fail partway, as on a full disk.
    const rlimit fullDisk{100, before.rlim_max};
    // By default this signal would end the process. Ignored, it leaves the write to return an
    // error.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    const bool replaced = replaceFile(path, Bytes(1000));
    // The limit holds for the whole process, so it is lifted before anything else is written.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(folder.read("game.sav"), "old");
    EXPECT_EQ(PathResolver(folder.path(), folder.path()).list("").size(), 1U);
}

TEST(Files, OnlyTheFileNameHasAnExtension)
{
    EXPECT_EQ(extensionOf("saves.old\\game"), "");
    EXPECT_EQ(extensionOf("saves.old/game.1.SAV"), ".SAV");
}

} // namespace
} // namespace base

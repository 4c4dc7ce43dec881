/*
 * Checks the lock that keeps a second copy of the program out, the loading of shared libraries,
 * and the file dialog that runs as a separate program. For the dialog, PATH is narrowed to a
 * temporary folder in which a shell script plays zenity, noting its arguments and printing a
 * chosen path.
 */
#include "platform/process.h"

#include "platform/sdl/file_chooser.h"
#include "tests/platform/scoped_variable.h"
#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

namespace platform {
namespace {

TEST(InstanceLock, KeepsASecondCopyOutUntilTheFirstEndsHoweverItDoes)
{
    const test::TempFolder folder;
    // The folder "new" does not exist yet, so the lock has to create it.
    const std::string path = folder / "new/lock";
    {
        const InstanceLock first(path);
        EXPECT_FALSE(first.isHeldElsewhere());
        // Both locks are in one process here, so a lock that belongs to the process as a whole
        // would not do.
        EXPECT_TRUE(InstanceLock(path).isHeldElsewhere());
    }
    const auto dieHoldingIt = [&] {
        // SIGKILL runs no destructors, so the system itself must release the lock. If it were held
        // already, the child would not die by the signal and the test would fail.
        if (const InstanceLock doomed(path); !doomed.isHeldElsewhere())
            std::raise(SIGKILL);
    };
    EXPECT_EXIT(dieHoldingIt(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_FALSE(InstanceLock(path).isHeldElsewhere());
}

TEST(SharedLibrary, AMissingOneIsNamed)
{
    const SharedLibrary library(".\\missing.dll");
    EXPECT_FALSE(library.isLoaded());
    EXPECT_NE(library.error().find("libmissing.so"), std::string::npos);
    // printf exists in the running process, so a lookup that went ahead without a library could
    // find it.
    EXPECT_EQ(library.find<void()>("printf"), nullptr);
}

class FileChooser : public testing::Test {
protected:
    /// Puts a script in the dialog's place, which notes its arguments.
    void fakeDialog(const std::string& body)
    {
        // PATH holds nothing but this folder, so the script must make do with what the shell has
        // built in.
        const std::string script = "#!/bin/sh\ncd '" + folder.path() + "'\nprintf '%s;' \"$@\" >arguments\n" + body;
        ::chmod(folder.write("zenity", script).c_str(), S_IRWXU);
    }

    static std::optional<std::string> choose(const FileRequest& request)
    {
        return runFileChooser(request, [] {});
    }

    test::TempFolder folder;
    test::ScopedVariable path{"PATH", folder.path()};
};

TEST_F(FileChooser, PassesItsRequestWithoutAShellAndAddsTheExtension)
{
    EXPECT_FALSE(hasFileChooser());
    fakeDialog("echo \"$PWD/my game\"");
    EXPECT_TRUE(hasFileChooser());
    // A shell would have replaced $(true) with nothing; it has to arrive as written.
    EXPECT_EQ(choose({true, "$(true) x", {{"Games", "*.SAV"}}, "SAV"}), folder / "my game.SAV");
    EXPECT_EQ(folder.read("arguments"),
              "--file-selection;--save;--confirm-overwrite;--filename=$(true) x;--file-filter=Games | *.sav *.SAV;");
    EXPECT_EQ(choose({.defaultExtension = "SAV"}), std::nullopt) << "there is no such file to open";
}

TEST_F(FileChooser, AsksAgainRatherThanOverwriteAFileThatThePlayerDidNotName)
{
    folder.write("old.SAV", "");
    // The script answers "old" at first and cancels once it is offered old.SAV. Saving therefore
    // ends with no file, after a second question, while opening simply finds old.SAV.
    fakeDialog("case \"$*\" in *old.SAV*) exit 1;; esac; echo \"$PWD/old\"");
    EXPECT_EQ(choose({.forSaving = true, .defaultExtension = "SAV"}), std::nullopt);
    EXPECT_EQ(choose({.defaultExtension = "SAV"}), folder / "old.SAV");
}

} // namespace
} // namespace platform

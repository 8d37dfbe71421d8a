/*
 * Exercises replacing a file as a whole and reading it back, in a scratch folder with links,
 * pipes, a full disk and very long paths. A replacement takes effect only at commit, and the
 * folder listings show that neither success nor failure leaves an extra file behind.
 */
#include "platform/files.h"

#include <filesystem>

#include <gmock/gmock.h>

#include "support/scratch_directory.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The outcome of write is not looked at here; a failed write has to show in the result of commit.
bool replace(const std::string& path, std::string_view bytes) {
    FileReplacement file(path);
    file.write(bytes);
    return file.commit();
}

TEST(FileReplacement, WritesThroughALinkAndKeepsThePermissions) {
    const test::ScratchDirectory folder;
    ASSERT_TRUE(folder.run("echo old > real && chmod 640 real && ln -s real link"));
    EXPECT_TRUE(replace(folder / "link", "new"));
    EXPECT_EQ(folder.read("real"), "new");
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(fs::status(folder / "real").permissions(), fs::perms(0640));
    EXPECT_THAT(folder.names(), ElementsAre("link", "real"));
}

TEST(FileReplacement, EveryFailureLeavesTheOldFileAndNothingElse) {
    const test::ScratchDirectory folder;
    const std::string path = folder.write("file", "old");
    // The temporary ends with this statement without a commit, so the old content must stay.
    FileReplacement(path).write("abandoned");
    {
        const test::FullDisk full(10);
        EXPECT_FALSE(replace(path, std::string(100, 'x')));
        EXPECT_FALSE(replace(path, std::string(100'000, 'x')));
    }
    ASSERT_TRUE(folder.run("chmod 444 file && mkfifo fifo && ln -s loop loop"));
    // A read-only file is refused too, although renaming over it would need only permission on the
    // folder. The link named loop points to itself and cannot be resolved.
    for (const char* name : {"file", "fifo", "loop", "", "missing/file"})
        EXPECT_FALSE(replace(folder / name, "new")) << name;
    EXPECT_EQ(folder.read("file"), "old");
    EXPECT_THAT(folder.names(), ElementsAre("fifo", "file", "loop"));
}

TEST(Files, OnlyRegularFilesAreReadAndNoPathIsCut) {
    const test::ScratchDirectory folder;
    // Each name stays within the usual limit of 255 bytes, but together they pass 750, more than a
    // small fixed path buffer holds.
    const std::string deep = std::string(250, 'a') + "/" + std::string(250, 'b') + "/";
    ASSERT_TRUE(folder.run("mkfifo fifo && mkdir -p " + deep));
    EXPECT_FALSE(fileExists(folder / "fifo"));
    EXPECT_FALSE(fileExists(folder.path()));

    const std::string path = folder / (deep + std::string(255, 'c'));
    EXPECT_TRUE(replace(path, "far"));
    EXPECT_EQ(readFile(path, 3), "far");
}

}  // namespace
}  // namespace kv

// Files handed to the game are read only when they are regular files, and
// only up to a limit: no hang on a named pipe, no endless read of a device.
#include "regularFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class RegularFile : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("brinkoRegularFile" + std::to_string(getpid()));
        fs::create_directories(folder);
        std::ofstream(folder / "small") << "0123456789";
        ASSERT_EQ(mkfifo((folder / "pipe").c_str(), 0600), 0);
        fs::create_symlink(folder / "small", folder / "link");
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string path(const char* name) { return (folder / name).string(); }
    fs::path folder;
};

TEST_F(RegularFile, ReadsRegularFilesAndRefusesTheRest)
{
    struct Case {
        std::string path;
        int result;
        std::string bytes;
    };
    const Case cases[] = {
        {path("small"), 0, "0123456789"},
        {path("link"), 0, "0123456789"},        // a link to a file is that file
        {path("missing"), -1, ""},
        {folder.string(), -1, ""},              // a directory
        {path("pipe"), -1, ""},                 // no writer: must not block
        {"/dev/zero", -1, ""},                  // endless
        {"/dev/null", -1, ""},
    };
    for (const Case& c : cases) {
        std::string bytes = "left over";
        EXPECT_EQ(readRegularFile(c.path.c_str(), 100, &bytes), c.result) << c.path;
        EXPECT_EQ(bytes, c.bytes) << c.path;
    }
}

TEST_F(RegularFile, StopsOneByteAfterTheLimit)
{
    std::string bytes;
    EXPECT_EQ(readRegularFile(path("small").c_str(), 10, &bytes), 0);
    EXPECT_EQ(bytes, "0123456789");
    EXPECT_EQ(readRegularFile(path("small").c_str(), 4, &bytes), 0);
    EXPECT_EQ(bytes, "01234"); // the caller sees a file larger than 4 bytes

    // A file that reports no size (as /proc files do) is read to its end.
    EXPECT_EQ(readRegularFile("/proc/self/status", 1 << 20, &bytes), 0);
    EXPECT_NE(bytes.find("Name:"), std::string::npos);
}

} // namespace

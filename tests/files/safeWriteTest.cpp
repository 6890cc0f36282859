// Whole-file writes that never leave a file cut: on a full file system, over
// a FIFO or a folder, the old file stays byte for byte and the failure
// names its step and the system's reason; temporary files of killed writers
// are removed, those of running ones are not.
#include "safeWrite.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <vector>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writePlain(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

int entriesIn(const std::string& folder)
{
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        (void)entry;
        ++count;
    }
    return count;
}

class SafeWrite : public testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/safeWriteTest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        if (mounted)
            umount2(folder.c_str(), MNT_DETACH);
        std::filesystem::remove_all(folder);
    }

    std::string folder;
    bool mounted = false;
};

} // namespace

TEST_F(SafeWrite, WritesAndReplacesKeepingTheFilesRights)
{
    const std::string path = folder + "/level.peboMap";
    WriteFailure failure;
    ASSERT_EQ(writeFileSafely(path, "first", &failure), 0);
    EXPECT_EQ(readAll(path), "first");
    chmod(path.c_str(), 0640);
    ASSERT_EQ(writeFileSafely(path, "second, longer", &failure), 0);
    EXPECT_EQ(readAll(path), "second, longer");
    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(entriesIn(folder), 1); // no temporary file left
}

// A 64 KB tmpfs (where the test may mount one, as root), filled up: the
// write fails while writing, the old file keeps every byte.
TEST_F(SafeWrite, AFullFileSystemLeavesTheOldFileWhole)
{
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here (" << std::strerror(errno) << "): needs root";
    mounted = true;
    const std::string path = folder + "/level.peboMap";
    const std::string old(3000, '4');
    writePlain(path, old);
    {
        std::ofstream filler(folder + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        for (int i = 0; i < 64 && filler; ++i)
            filler << block;
    }
    WriteFailure failure;
    EXPECT_EQ(writeFileSafely(path, std::string(8000, '1'), &failure), -1);
    EXPECT_TRUE(failure.step == WRITE_DATA || failure.step == WRITE_CREATE || failure.step == WRITE_SYNC)
        << writeFailureText(failure);
    EXPECT_EQ(failure.error, ENOSPC) << writeFailureText(failure);
    EXPECT_NE(writeFailureText(failure).find(std::strerror(ENOSPC)), std::string::npos);
    EXPECT_EQ(readAll(path), old);
    EXPECT_EQ(entriesIn(folder), 2); // the level and the filler, no temporary file
}

TEST_F(SafeWrite, RefusesWhatIsNotARegularFileAtOnce)
{
    const std::string fifo = folder + "/fifo.peboMap";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string directory = folder + "/folder.peboMap";
    ASSERT_EQ(mkdir(directory.c_str(), 0700), 0);
    for (const std::string& path : {fifo, directory}) {
        WriteFailure failure;
        EXPECT_EQ(writeFileSafely(path, "level", &failure), -1) << path;
        EXPECT_EQ(failure.step, WRITE_NOT_REGULAR) << path;
    }
    WriteFailure failure;
    EXPECT_EQ(writeFileSafely(folder + "/missing/level.peboMap", "level", &failure), -1);
    EXPECT_EQ(failure.step, WRITE_CREATE);
    EXPECT_EQ(failure.error, ENOENT);
}

// A writer killed in the middle of its write (by the file size limit's
// signal) leaves its temporary file: hidden, and removed by the next start.
// Names a user may give files, also of the temporary's old shape, stay, as do
// the temporaries of running writers and of other endings.
TEST_F(SafeWrite, RemovesOnlyTheTemporariesOfEndedWriters)
{
    const std::string level = folder + "/level.peboMap";
    pid_t writer = fork();
    if (writer == 0) {
        rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        WriteFailure failure;
        writeFileSafely(level, std::string(5000, '1'), &failure);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        left.push_back(entry.path().filename().string());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].rfind(".level.peboMap.", 0), 0u) << left[0]; // hidden, named after its level

    const std::string ended = std::to_string(writer), running = std::to_string(getpid());
    const std::vector<std::string> kept = {
        "level.peboMap",
        "castle.peboMap.20240101-backup",
        "castle.peboMap.2024-before",
        "level.peboMap." + ended + "-abc123",
        ".level.peboMap." + ended + "-abc123",
        ".level.peboMap.brinko-tmp-" + running + "-abc123",
        ".notes.txt.brinko-tmp-" + ended + "-abc123",
        ".peboMap.brinko-tmp-" + ended + "-abc123",
        ".level.peboMap.brinko-tmp--abc123",
        ".level.peboMap.brinko-tmp-" + ended + "x-abc123",
    };
    const std::vector<std::string> removed = {left[0], ".other.peboMap.brinko-tmp-" + ended + "-xyz789"};
    for (const std::string& name : kept)
        writePlain(folder + "/" + name, "x");
    writePlain(folder + "/" + removed[1], "x");

    EXPECT_EQ(removeLeftTemporaries(folder, ".peboMap"), 2);
    for (const std::string& name : kept)
        EXPECT_TRUE(std::filesystem::exists(folder + "/" + name)) << name;
    for (const std::string& name : removed)
        EXPECT_FALSE(std::filesystem::exists(folder + "/" + name)) << name;
}

// brinko-thumbnailer as a file manager runs it: a PNG of the asked size for
// every shipped level, also through a file:// address and for a level with
// CR LF line ends; nothing written, and a failing status, for every file
// that is not a level (and an old picture at the output left as it was).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "shippedLevels.h"

extern char** environ;

namespace {

const std::string PROGRAM = BRINKO_DIST_DIR "/brinko-thumbnailer";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The program's exit status, or -1 when it did not end by itself.
int runThumbnailer(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv{const_cast<char*>(PROGRAM.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, PROGRAM.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Width and height of a PNG from its header; 0 x 0 when it is none.
void pngSize(const std::string& bytes, uint32_t* width, uint32_t* height)
{
    *width = *height = 0;
    if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0)
        return;
    auto be32 = [&bytes](size_t at) {
        uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    *width = be32(16);
    *height = be32(20);
}

class Thumbnailer : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/thumbnailerTest-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder;
};

std::string shippedLevel(const std::string& name)
{
    return BRINKO_DIST_DIR "/maps/" + name + ".peboMap";
}

TEST_F(Thumbnailer, DrawsEveryShippedLevelAtTheSizesFileManagersAsk)
{
    for (const std::string& name : shippedLevelNames())
        for (int size : {128, 256, 512, 1024}) {
            const std::string out = folder + "/" + name + "-" + std::to_string(size) + ".png";
            ASSERT_EQ(runThumbnailer({"-s", std::to_string(size), shippedLevel(name), out}), 0) << name << " " << size;
            uint32_t width = 0, height = 0;
            pngSize(readAll(out), &width, &height);
            // The game's 4:3 picture, its larger side the asked size.
            EXPECT_EQ(width, static_cast<uint32_t>(size)) << name;
            EXPECT_EQ(height, static_cast<uint32_t>(size * 3 / 4)) << name;
        }
}

TEST_F(Thumbnailer, ReadsLevelsAsTheGameDoes)
{
    // Rows of 180 tiles ended by LF, and the same with CR LF, which the game
    // reads alike: the same picture. Then the LF level through a file://
    // address whose space is written %20.
    const std::string level = readAll(shippedLevel(shippedLevelNames().front()));
    std::string lf, crlf;
    for (size_t r = 0; r < 15; ++r) {
        lf += level.substr(r * 181, 180) + "\n";
        crlf += level.substr(r * 181, 180) + "\r\n";
    }
    lf += level.substr(15 * 181);
    crlf += level.substr(15 * 181);
    writeAll(folder + "/a level.peboMap", lf);
    writeAll(folder + "/crlf.peboMap", crlf);
    const std::string plain = folder + "/lf.png", fromCrlf = folder + "/crlf.png", fromAddress = folder + "/url.png";
    ASSERT_EQ(runThumbnailer({"-s", "256", folder + "/a level.peboMap", plain}), 0);
    ASSERT_EQ(runThumbnailer({"-s", "256", folder + "/crlf.peboMap", fromCrlf}), 0);
    ASSERT_EQ(runThumbnailer({"-s", "256", "file://" + folder + "/a%20level.peboMap", fromAddress}), 0);
    EXPECT_EQ(readAll(plain), readAll(fromCrlf));
    EXPECT_EQ(readAll(plain), readAll(fromAddress));
}

TEST_F(Thumbnailer, WritesNothingForWhatIsNotALevel)
{
    const std::string level = readAll(shippedLevel(shippedLevelNames().front()));
    writeAll(folder + "/garbage.peboMap", std::string("\x7f" "ELF\x02\x01\x01 not a level at all", 26));
    writeAll(folder + "/empty.peboMap", "");
    writeAll(folder + "/short.peboMap", level.substr(0, 2000) + "#0*");
    ASSERT_EQ(mkfifo((folder + "/fifo.peboMap").c_str(), 0600), 0);
    std::filesystem::create_directory(folder + "/folder.peboMap");
    {
        std::ofstream big(folder + "/big.peboMap", std::ios::binary);
        big << level;
    }
    std::filesystem::resize_file(folder + "/big.peboMap", 100u << 20);  // 100 MB, a level at its start
    std::filesystem::create_symlink(folder + "/fifo.peboMap", folder + "/link.peboMap");

    const struct {
        const char* name;
        std::string input;
    } cases[] = {
        {"garbage", folder + "/garbage.peboMap"},
        {"empty file", folder + "/empty.peboMap"},
        {"grid cut short", folder + "/short.peboMap"},
        {"FIFO", folder + "/fifo.peboMap"},
        {"link to a FIFO", folder + "/link.peboMap"},
        {"directory", folder + "/folder.peboMap"},
        {"100 MB", folder + "/big.peboMap"},
        {"missing", folder + "/missing.peboMap"},
        {"character device", "/dev/zero"},
        {"another host's address", "file://elsewhere" + folder + "/empty.peboMap"},
    };
    for (const auto& c : cases) {
        const std::string fresh = folder + "/fresh.png", old = folder + "/old.png";
        writeAll(old, "an older picture");
        EXPECT_EQ(runThumbnailer({"-s", "128", c.input, fresh}), 1) << c.name;
        EXPECT_FALSE(std::filesystem::exists(fresh)) << c.name;
        EXPECT_EQ(runThumbnailer({"-s", "128", c.input, old}), 1) << c.name;
        EXPECT_EQ(readAll(old), "an older picture") << c.name;
    }
    // Nothing else appeared beside the outputs (no temporary files left).
    int pngs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        pngs += entry.path().extension() == ".png" || entry.path().string().find(".png.") != std::string::npos;
    EXPECT_EQ(pngs, 1);  // old.png
}

TEST_F(Thumbnailer, RefusesAWrongCommandLine)
{
    const std::string level = shippedLevel(shippedLevelNames().front()), out = folder + "/out.png";
    const std::vector<std::vector<std::string>> lines = {
        {}, {"-s", "0", level, out}, {"-s", "4097", level, out}, {"-s", "12x", level, out}, {"-s", "", level, out},
        {"-x", "128", level, out}, {"-s", "128", level}, {"-s", "128", level, out, "more"},
    };
    for (const auto& line : lines) {
        EXPECT_EQ(runThumbnailer(line), 2) << ::testing::PrintToString(line);
        EXPECT_FALSE(std::filesystem::exists(out));
    }
}

}  // namespace

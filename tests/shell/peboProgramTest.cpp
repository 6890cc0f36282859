// The game program started as the launcher starts it, on SDL's dummy video
// driver (no display needed): the status and the word on standard error of
// every way a start-up can fail, and the orderly end of a game that plays.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string DIST = BRINKO_DIST_DIR;

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A scratch folder for one test, removed with it.
struct Scratch {
    fs::path folder;
    Scratch()
    {
        char name[] = "/tmp/peboProgramTestXXXXXX";
        folder = mkdtemp(name) ? name : "";
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
};

// A program folder made of links to the real one, with `replaced` (a path
// inside it, such as "bmps/getMap.bmp" or the folder "bmps/en") left out for
// the test to put back.
fs::path linkedProgramFolder(const fs::path& into, const std::string& replaced)
{
    const fs::path program = into / "program";
    fs::create_directory(program);
    for (auto entries = fs::recursive_directory_iterator(DIST); entries != fs::recursive_directory_iterator();
         ++entries) {
        const fs::directory_entry& entry = *entries;
        const fs::path relative = fs::relative(entry.path(), DIST);
        if (relative == replaced) {
            entries.disable_recursion_pending();
            continue;
        }
        if (entry.is_directory())
            fs::create_directories(program / relative);
        else
            fs::create_symlink(entry.path(), program / relative);
    }
    return program;
}

struct GameStart {
    fs::path folder = DIST;               // the game's working folder
    std::string commandLine;
    std::vector<std::string> environment; // "NAME=value" to set, "NAME" to remove
    std::string frameCounter;             // BRINKO_FRAME_COUNTER, when not empty
    std::string stdoutPath;               // where standard output goes, when not empty
};

pid_t startGame(const GameStart& run, const std::string& stderrPath)
{
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    for (const std::string& variable : run.environment) {
        const size_t equals = variable.find('=');
        if (equals == std::string::npos)
            unsetenv(variable.c_str());
        else
            setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
    if (!run.frameCounter.empty())
        setenv("BRINKO_FRAME_COUNTER", run.frameCounter.c_str(), 1);
    FILE* err = std::freopen(stderrPath.c_str(), "w", stderr);
    if (!err || chdir(run.folder.c_str()) != 0)
        _exit(127);
    if (!run.stdoutPath.empty() && !std::freopen(run.stdoutPath.c_str(), "w", stdout))
        _exit(127);
    const std::string program = DIST + "/pebo";
    if (run.commandLine.empty())
        execl(program.c_str(), "pebo", static_cast<char*>(nullptr));
    else
        execl(program.c_str(), "pebo", run.commandLine.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

// The exit status, or -1 when the game was still running after 10 s (it is
// then killed) or ended by a signal.
int waitForExit(pid_t pid)
{
    int status = 0;
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
}

std::string launchLine(const std::string& className = "BRINKOHEADLESS")
{
    return DIST + "/*maps/peboMap1.peboMap*" + className + "*2*";
}

struct FailedStart {
    const char* name;
    std::string commandLine;
    std::vector<std::string> environment;
    std::string replaced;   // a program file the folder lacks ("" for none)
    bool replacedByAPipe;   // a named pipe in its place, else nothing there
    int status;
    std::string word;       // on standard error
};

void PrintTo(const FailedStart& c, std::ostream* out)
{
    *out << c.name;
}

class FailedStartUp : public ::testing::TestWithParam<FailedStart> {};

TEST_P(FailedStartUp, EndsAtOnceWithItsStatusAndSaysWhy)
{
    const FailedStart& c = GetParam();
    Scratch scratch;
    GameStart run;
    run.commandLine = c.commandLine;
    run.environment = c.environment;
    if (!c.replaced.empty())
        run.folder = linkedProgramFolder(scratch.folder, c.replaced);
    if (c.replacedByAPipe) {
        ASSERT_EQ(mkfifo((run.folder / c.replaced).c_str(), 0600), 0);
    }
    const std::string stderrPath = scratch.folder / "stderr";
    EXPECT_EQ(waitForExit(startGame(run, stderrPath)), c.status);
    const std::string err = readFile(stderrPath);
    EXPECT_NE(err.find(c.word), std::string::npos) << err;
    EXPECT_EQ(err.find("device not closed"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStartUp,
    ::testing::Values(
        FailedStart{"noArguments", "", {}, "", false, 2, "Usage: pebo"},
        FailedStart{"shortHelpOption", "-h", {}, "", false, 2, "Usage: pebo"},
        FailedStart{"unknownOption", "-x*a*B*2*", {}, "", false, 2, "Usage: pebo"},
        FailedStart{"emptyClassName", DIST + "/*maps/peboMap1.peboMap**2*", {}, "", false, 1,
                    "pebo: no window class name"},
        FailedStart{"noXDisplay", launchLine(), {"SDL_VIDEODRIVER", "DISPLAY=:77"}, "", false, 1,
                    "pebo: cannot open the X display \":77\""},
        FailedStart{"displayUnset", launchLine(), {"SDL_VIDEODRIVER", "DISPLAY"}, "", false, 1,
                    "pebo: cannot open the X display: DISPLAY is not set"},
        FailedStart{"unknownVideoDriver", launchLine(), {"SDL_VIDEODRIVER=nosuch"}, "", false, 1,
                    "pebo: cannot start the video driver \"nosuch\""},
        FailedStart{"waitPictureMissing", launchLine(), {}, "bmps/waitingHInt.bmp", false, 1,
                    "pebo: cannot load bmps/waitingHInt.bmp"},
        FailedStart{"pictureIsANamedPipe", launchLine(), {}, "bmps/getMap.bmp", true, 1,
                    "pebo: cannot load bmps/getMap.bmp"},
        // The locale picks the pictures with words: English ones from bmps/en/.
        FailedStart{"englishWaitPictureMissing", launchLine(), {"LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8"},
                    "bmps/en/waitingHInt.bmp", false, 1, "pebo: cannot load bmps/en/waitingHInt.bmp"},
        FailedStart{"englishPassPictureMissing", launchLine(), {"LC_ALL", "LC_MESSAGES", "LANG=en_US.UTF-8"},
                    "bmps/en/passScreen.bmp", false, 1, "pebo: cannot load bmps/en/passScreen.bmp"},
        FailedStart{"chinesePassPictureMissing", launchLine(), {"LC_ALL", "LC_MESSAGES", "LANG=zh_CN.UTF-8"},
                    "bmps/passScreen.bmp", false, 1, "pebo: cannot load bmps/passScreen.bmp"},
        FailedStart{"unsetLocalePassPictureMissing", launchLine(), {"LC_ALL", "LC_MESSAGES", "LANG"},
                    "bmps/passScreen.bmp", false, 1, "pebo: cannot load bmps/passScreen.bmp"}),
    [](const auto& info) { return std::string(info.param.name); });

int framesRun(const std::string& counter)
{
    return std::atoi(readFile(counter).c_str());
}

// The launcher ends its games with a close request; SDL turns SIGTERM into
// the same quit, which is the one way to end a game without a window.
// Chinese and unset locales play without the English pictures.
class PlayingGame : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(PlayingGame, RunsFramesAndEndsWithStatusZeroWhenAskedToQuit)
{
    Scratch scratch;
    GameStart run;
    run.commandLine = launchLine();
    run.environment = GetParam();
    if (!run.environment.empty())
        run.folder = linkedProgramFolder(scratch.folder, "bmps/en");
    run.frameCounter = scratch.folder / "frames";
    const std::string stderrPath = scratch.folder / "stderr";
    const pid_t pid = startGame(run, stderrPath);
    for (int i = 0; i < 200 && framesRun(run.frameCounter) <= 5; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_GT(framesRun(run.frameCounter), 5);
    kill(pid, SIGTERM);
    EXPECT_EQ(waitForExit(pid), 0) << readFile(stderrPath);
    EXPECT_EQ(readFile(stderrPath).find("device not closed"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Locales, PlayingGame,
                         ::testing::Values(std::vector<std::string>{},
                                           std::vector<std::string>{"LC_ALL", "LC_MESSAGES", "LANG=zh_CN.UTF-8"},
                                           std::vector<std::string>{"LC_ALL", "LC_MESSAGES", "LANG"}));

// The usage is the same English text in every locale, and says how to start
// a game.
TEST(Help, IsTheEnglishUsageInEveryLocale)
{
    std::string first;
    for (const char* lang : {"LANG=en_US.UTF-8", "LANG=zh_CN.UTF-8", "LANG"}) {
        Scratch scratch;
        GameStart run;
        run.commandLine = "--help";
        run.environment = {"LC_ALL", "LC_MESSAGES", lang};
        run.stdoutPath = scratch.folder / "stdout";
        EXPECT_EQ(waitForExit(startGame(run, scratch.folder / "stderr")), 0) << lang;
        const std::string usage = readFile(run.stdoutPath);
        EXPECT_EQ(usage.rfind("Usage: pebo", 0), 0u) << lang << ": " << usage;
        for (char ch : usage)
            ASSERT_LT(static_cast<unsigned char>(ch), 0x80) << lang;
        if (first.empty())
            first = usage;
        EXPECT_EQ(usage, first) << lang;
    }
}

} // namespace

// The results file: its lines, appending under a lock, damaged files kept
// aside, and reading it as an untrusted file.
#include "resultsFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Exercises the results file from both ends: records built by sampleRecord go through formatResult
// and parseResult as single lines, or through appendResult and readResults as whole files. The
// fixture gives each file test a temporary tree of its own, so nothing carries over from one test
// to the next. Several tests write results.txt by hand, append one record, and then compare the
// file's bytes, the notice and the names left in the folder. Return values follow one pattern: 0
// is success, -1 is failure, with appendResult's reason in the error text.
class ResultsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X's, so the pattern must be a writable array and
        // root can be copied from it only afterwards.
        char pattern[] = "/tmp/brinkoResultsXXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root = pattern;
        // Two levels below root, neither of which exists yet. Tests that place files here before
        // the first append must create the directories themselves.
        folder = root + "/data/Brinko";  // made by the first append
    }
    void TearDown() override { fs::remove_all(root); }

    // Reads in binary, so that CR LF ends and NUL bytes compare exactly. A file that cannot be
    // opened gives an empty string, not an error.
    std::string fileText(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // The folder must exist, since directory_iterator throws otherwise. The order of the names
    // found is unspecified, so callers may index the result only when they expect a single copy.
    std::vector<std::string> damagedCopies()
    {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().filename().string().rfind("results.damaged-", 0) == 0)
                found.push_back(entry.path().string());
        return found;
    }

    std::string root, folder;
};

// Everything but frames and path is fixed, so tests tell records apart by their frames. The hash
// does not follow from the path: a record meant for another level must have its levelHash set too.
// The default path holds a space, so file tests also pass through the escaping.
ResultRecord sampleRecord(int frames, const std::string& path = "/levels/a b.peboMap")
{
    ResultRecord r;
    r.time = 1700000000;
    r.levelHash = 0x0123456789abcdefull;
    r.frames = frames;
    r.livesLeft = 4;
    r.livesLost = 1;
    r.coins = 12;
    r.shots = 3;
    r.levelPath = path;
    return r;
}

// A field added to ResultRecord must be added here as well, or the round-trip tests will not
// notice when it is lost.
bool sameRecord(const ResultRecord& a, const ResultRecord& b)
{
    return a.time == b.time && a.levelHash == b.levelHash && a.frames == b.frames && a.livesLeft == b.livesLeft
        && a.livesLost == b.livesLost && a.coins == b.coins && a.shots == b.shots && a.levelPath == b.levelPath;
}

}  // namespace

TEST(ResultLine, HashIsFnv1a64)
{
    // FNV-1a returns its 64-bit starting value unchanged for empty input. The pair further down
    // shows that the order of the bytes counts, which a plain sum would miss.
    EXPECT_EQ(levelHash(""), 0xcbf29ce484222325ull);
    EXPECT_EQ(levelHash("a"), 0xaf63dc4c8601ec8cull);
    EXPECT_NE(levelHash("ab"), levelHash("ba"));
}

TEST(ResultLine, PathsOfAnyBytesComeBackWhole)
{
    // The path with %25 must come back with those three characters, not as a bare percent sign, so
    // the percent sign itself has to be escaped. The third path holds bytes that are not valid
    // UTF-8.
    const std::string paths[] = {"/a/b.peboMap", "/with space/%25 odd.peboMap", std::string("/gbk/\xb9\xd8\xbf\xa8.peboMap"),
                                 "/tab\there/new\nline", "relative.peboMap"};
    for (const std::string& path : paths) {
        ResultRecord written = sampleRecord(1113, path), read;
        const std::string line = formatResult(written);
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        // Nine fields are parted by eight spaces: the word, time, hash, frames, lives left, lives
        // lost, coins, shots and path. An unescaped space in the path would make a ninth.
        EXPECT_EQ(std::count(line.begin(), line.end(), ' '), 8) << line;
        ASSERT_TRUE(parseResult(line, &read)) << line;
        EXPECT_TRUE(sameRecord(written, read)) << line;
    }
    // Pins the written form itself, which a round trip alone cannot do: a change made to writer
    // and reader together would still pass above, yet would no longer match lines already in a
    // file.
    EXPECT_EQ(formatResult(sampleRecord(7, "/x y")), "passed 1700000000 0123456789abcdef 7 4 1 12 3 /x%20y");
}

TEST(ResultLine, NumbersAtTheirLimitsAreRead)
{
    ResultRecord written = sampleRecord(1000000000, "/a"), read;
    // This is 4611686018427387903, the largest time accepted; the refusal test below uses the next
    // number up. Frames and coins likewise stand at 1000000000 here and are refused at 1000000001.
    written.time = INT64_MAX / 2;
    written.coins = 1000000000;
    ASSERT_TRUE(parseResult(formatResult(written), &read)) << formatResult(written);
    EXPECT_TRUE(sameRecord(written, read));
}

TEST(ResultLine, WhatIsNotARecordIsRefused)
{
    // Most lines spoil one thing in an otherwise good record, so a failure points at one check.
    // The last two guard against overflow: 9999999999999999999 has as many digits as the largest
    // signed 64-bit number but exceeds it, and 9223372036854775808 would turn negative if it
    // wrapped, slipping under an upper limit.
    const char* const lines[] = {
        "",
        "passed 1700000000 0123456789abcdef 7 4 1 12 3",               // no path
        "passed 1700000000 0123456789abcdef 7 4 1 12 3 /a /b",         // two paths
        "won 1700000000 0123456789abcdef 7 4 1 12 3 /a",               // not a pass
        "passed 1700000000 0123456789abcdeg 7 4 1 12 3 /a",            // hash not hex
        "passed 1700000000 123456789abcdef 7 4 1 12 3 /a",             // hash short
        "passed 1700000000 0123456789abcdef -7 4 1 12 3 /a",           // negative
        "passed 1700000000 0123456789abcdef 7x 4 1 12 3 /a",           // not a number
        "passed 1700000000 0123456789abcdef 99999999999999999999 4 1 12 3 /a",  // too large
        "passed 1700000000 0123456789abcdef 7 4 1 12 3 /a%2",          // cut escape
        "passed 1700000000 0123456789abcdef 7 4 1 12 3 /a%zz",         // bad escape
        "passed 1700000000 0123456789abcdef 7 4 1 12 3 /\xc3\xa9",     // raw non-ASCII
        "passed  1700000000 0123456789abcdef 7 4 1 12 3 /a",           // double space
        "passed 4611686018427387904 0123456789abcdef 7 4 1 12 3 /a",  // time past its limit
        "passed 1700000000 0123456789abcdef 1000000001 4 1 12 3 /a",   // frames past their limit
        "passed 1700000000 0123456789abcdef 7 4 1 1000000001 3 /a",    // coins past their limit
        "passed 9999999999999999999 0123456789abcdef 7 4 1 12 3 /a",   // 19 digits, past 64 bits
        "passed 1700000000 0123456789abcdef 9223372036854775808 4 1 12 3 /a",  // one past 64 bits
    };
    for (const char* line : lines) {
        ResultRecord record;
        EXPECT_FALSE(parseResult(line, &record)) << line;
    }
}

TEST_F(ResultsFolder, AppendsKeepEveryRecordInOrder)
{
    std::string notice, error;
    for (int frames : {100, 200, 300})
        ASSERT_EQ(appendResult(folder, sampleRecord(frames), &notice, &error), 0) << error;
    // Starting a file where there was none is no damage, so it gives no notice.
    EXPECT_TRUE(notice.empty());
    const std::string text = fileText(folder + "/results.txt");
    EXPECT_EQ(text.rfind(std::string(RESULTS_HEADER) + "\n", 0), 0u) << text;
    std::vector<ResultRecord> records;
    ASSERT_EQ(readResults(folder, &records), 0);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].frames, 100);
    EXPECT_EQ(records[2].frames, 300);
    // Nothing but the file and its lock is left in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

TEST_F(ResultsFolder, GamesAppendingAtOnceLoseNoRecord)
{
    // Frames are game * 1000 + i, giving 0 to 24, 1000 to 1024 and so on up to 3024: a hundred
    // different values.
    const int GAMES = 4, EACH = 25;
    std::vector<pid_t> children;
    for (int game = 0; game < GAMES; ++game) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string notice, error;
            int failed = 0;
            for (int i = 0; i < EACH; ++i)
                failed |= appendResult(folder, sampleRecord(game * 1000 + i), &notice, &error) != 0;
            // The child must leave here. Returning would run the fixture's TearDown in the child
            // and delete the folder its siblings are still writing to. Its exit status carries any
            // failure, as an assertion failing in the child would not reach the parent's results.
            _exit(failed);
        }
        children.push_back(child);
    }
    for (pid_t child : children) {
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<ResultRecord> records;
    ASSERT_EQ(readResults(folder, &records), 0);
    ASSERT_EQ(records.size(), static_cast<size_t>(GAMES * EACH));
    // The count alone would accept one record lost and another written twice; the distinct frames
    // rule that out.
    std::set<int64_t> seen;
    for (const ResultRecord& r : records)
        seen.insert(r.frames);
    EXPECT_EQ(seen.size(), static_cast<size_t>(GAMES * EACH));
}

// A damaged file is kept aside, and its readable records go on into the
// new file with the new one; a file with CR LF line ends is not damaged.
TEST_F(ResultsFolder, DamagedFileIsKeptAsideAndItsRecordsCarriedOn)
{
    const std::string one = formatResult(sampleRecord(1)) + "\n", two = formatResult(sampleRecord(2)) + "\n";
    const std::string good = std::string(RESULTS_HEADER) + "\n" + one + two;
    // Good records after a bad line are carried on too, as the tenth-field case shows with record
    // 2 behind the spoilt record 3. The binary text needs its length given because it holds a NUL,
    // and its literal is split so that the E is not read as another hex digit.
    const struct {
        const char* what;
        std::string text;
        bool damaged;
        std::vector<int> carried; // frames of the records carried on
    } cases[] = {
        {"a line that is not a record", good + "passed 12 garbage\n", true, {1, 2}},
        {"a line with a tenth field", std::string(RESULTS_HEADER) + "\n" + one + formatResult(sampleRecord(3)) + " x\n" + two, true, {1, 2}},
        {"another version's header", std::string("BrinkoResults 2\n") + one + two, true, {1, 2}},
        {"no header", one + two, true, {1, 2}},
        {"a cut last line", good + "passed 1700000000 0123", true, {1, 2}},
        {"binary noise", std::string("\x7f" "ELF\0\1\2", 7), true, {}},
        {"too large", good + std::string(RESULTS_FILE_LIMIT, 'x'), true, {1, 2}},
        {"CR LF line ends", std::string(RESULTS_HEADER) + "\r\n" + formatResult(sampleRecord(1)) + "\r\n", false, {1}},
    };
    for (const auto& c : cases) {
        // Clears the damaged copy of the case before, which would otherwise upset the count of
        // copies.
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder + "/results.txt", std::ios::binary) << c.text;
        std::string notice, error;
        ASSERT_EQ(appendResult(folder, sampleRecord(77), &notice, &error), 0) << c.what << ": " << error;
        const std::vector<std::string> aside = damagedCopies();
        EXPECT_EQ(notice.find("damaged") != std::string::npos, c.damaged) << c.what;
        // Stops the test here when the count is wrong, because aside[0] is read next.
        ASSERT_EQ(aside.size(), c.damaged ? 1u : 0u) << c.what;
        if (c.damaged)
            EXPECT_EQ(fileText(aside[0]), c.text) << c.what;
        // Carried records come first and the new one last. The CR LF case expects plain newlines
        // too, so the rewritten file has one kind of line end.
        std::string expected = std::string(RESULTS_HEADER) + "\n";
        for (int frames : c.carried)
            expected += formatResult(sampleRecord(frames)) + "\n";
        EXPECT_EQ(fileText(folder + "/results.txt"), expected + formatResult(sampleRecord(77)) + "\n") << c.what;
    }
}

// A file the launcher could read is never written larger than the one
// bound; the oldest records beyond a level's bests give way first.
TEST_F(ResultsFolder, TheFileStaysWithinTheBoundKeepingEveryLevelsBests)
{
    fs::create_directories(folder);
    std::string text = std::string(RESULTS_HEADER) + "\n";
    ResultRecord best = sampleRecord(500); // the fewest frames of level A, and its oldest
    best.time = 1000;
    text += formatResult(best) + "\n";
    ResultRecord other = sampleRecord(900, "/levels/b.peboMap"); // level B's only record
    other.levelHash = 0xbbbbbbbbbbbbbbbbull;
    other.time = 1001;
    text += formatResult(other) + "\n";
    // A line here is well under 100 bytes, so the last one added cannot push the text past the
    // limit. The file starts almost full but not too large, which would count as damage.
    for (int64_t i = 0; text.size() < RESULTS_FILE_LIMIT - 100; ++i) {
        ResultRecord r = sampleRecord(1000 + static_cast<int>(i % 50));
        r.time = 2000 + i;
        text += formatResult(r) + "\n";
    }
    std::ofstream(folder + "/results.txt", std::ios::binary) << text;
    // At most 100 bytes are free and a new line takes more than half of that, so by the second
    // append older records have to go.
    for (int pass = 0; pass < 5; ++pass) {
        ResultRecord record = sampleRecord(2000);
        record.time = 9000000 + pass;
        std::string notice, error;
        ASSERT_EQ(appendResult(folder, record, &notice, &error), 0) << error;
        EXPECT_EQ(notice, "");
        EXPECT_LE(fs::file_size(folder + "/results.txt"), RESULTS_FILE_LIMIT);
    }
    std::vector<ResultRecord> records;
    ASSERT_EQ(readResults(folder, &records), 0);
    // Both bests are older than all the filler, so dropping purely by age would have lost them
    // first. The filler began at time 2000, so a later time in third place proves that its oldest
    // record went.
    EXPECT_TRUE(sameRecord(records[0], best));
    EXPECT_TRUE(sameRecord(records[1], other));
    EXPECT_GT(records[2].time, 2000) << "the oldest record beyond the bests gave way first";
    EXPECT_EQ(records.back().time, 9000004);
    EXPECT_TRUE(damagedCopies().empty());
}

// Temporary files of games killed while writing are removed by the next
// writer; a running writer's and the player's own files are not.
TEST_F(ResultsFolder, LeftoversOfKilledWritersAreRemoved)
{
    fs::create_directories(folder);
    const pid_t child = fork();
    if (child == 0)
        _exit(0);
    // Until it is waited for, an ended child remains as a zombie and its process id still counts
    // as existing.
    waitpid(child, nullptr, 0); // a process that is gone
    // The parent process stands in for another writer that is still running.
    const std::string gone = std::to_string(child), running = std::to_string(getppid());
    const std::string leftovers[] = {"results.txt.new-" + gone, ".results.txt.brinko-tmp-" + gone + "-a1B2c3"};
    // The third name holds the dead process's id but has neither form of a temporary name, so the
    // id alone must not condemn a file.
    const std::string kept[] = {"results.txt.new-" + running, ".results.txt.brinko-tmp-" + running + "-a1B2c3",
                                "results.txt." + gone + "-a1B2c3", "results.txt.backup", "results.txt.new-copy"};
    for (const std::string& name : leftovers)
        std::ofstream(folder + "/" + name) << "cut";
    for (const std::string& name : kept)
        std::ofstream(folder + "/" + name) << "mine";
    std::string notice, error;
    ASSERT_EQ(appendResult(folder, sampleRecord(1), &notice, &error), 0) << error;
    for (const std::string& name : leftovers)
        EXPECT_FALSE(fs::exists(folder + "/" + name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(fs::exists(folder + "/" + name)) << name;
}

// Another program holding the lock delays a writer only as long as it was
// told to wait; the record is then not written and the file is unchanged.
TEST_F(ResultsFolder, AHeldLockIsWaitedForABoundedTime)
{
    std::string notice, error;
    // This append also creates results.lock, which the open below needs because it does not pass
    // O_CREAT.
    ASSERT_EQ(appendResult(folder, sampleRecord(1), &notice, &error), 0) << error;
    const std::string before = fileText(folder + "/results.txt");
    const int lock = open((folder + "/results.lock").c_str(), O_RDWR);
    ASSERT_GE(lock, 0);
    // A flock lock belongs to the open file description, so it shuts out a second open of the same
    // file even within this one process.
    ASSERT_EQ(flock(lock, LOCK_EX), 0);
    EXPECT_EQ(appendResult(folder, sampleRecord(2), &notice, &error, 50), -1);
    EXPECT_NE(error.find("results.lock"), std::string::npos) << error;
    // Closing the descriptor releases the lock, which lets the last append through.
    close(lock);
    EXPECT_EQ(fileText(folder + "/results.txt"), before);
    EXPECT_EQ(appendResult(folder, sampleRecord(3), &notice, &error, 50), 0) << error;
}

TEST_F(ResultsFolder, FifoIsNeitherReadNorWaitedFor)
{
    fs::create_directories(folder);
    // Opening a FIFO for reading normally blocks until a writer comes, so a reader that does not
    // check for one would hang here.
    ASSERT_EQ(mkfifo((folder + "/results.txt").c_str(), 0644), 0);
    std::vector<ResultRecord> records;
    EXPECT_EQ(readResults(folder, &records), -1);
    std::string notice, error;
    // The FIFO is treated like a damaged file: the append gives the notice and leaves a regular
    // file with the new record alone.
    ASSERT_EQ(appendResult(folder, sampleRecord(9), &notice, &error), 0) << error;
    EXPECT_NE(notice.find("damaged"), std::string::npos);
    ASSERT_EQ(readResults(folder, &records), 0);
    EXPECT_EQ(records.size(), 1u);
}

TEST_F(ResultsFolder, FailedWriteLeavesTheOldFileWhole)
{
    std::string notice, error;
    ASSERT_EQ(appendResult(folder, sampleRecord(1), &notice, &error), 0);
    const std::string before = fileText(folder + "/results.txt");
    // The new file cannot grow past a few bytes, as on a full disk.
    rlimit old {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    // Only the soft limit is lowered, so the process may raise it again afterwards.
    small.rlim_cur = 16;
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write fails with an error that appendResult can report.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int appended = appendResult(folder, sampleRecord(2), &notice, &error);
    // Restored before the checks, since the limit holds for any file this process writes,
    // including a test report.
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_EQ(appended, -1);
    EXPECT_NE(error.find("while writing"), std::string::npos) << error;
    EXPECT_EQ(fileText(folder + "/results.txt"), before);
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_TRUE(entry.path().filename() == "results.txt" || entry.path().filename() == "results.lock")
            << entry.path() << " left behind";
}

// The data folder cannot be made where a file takes a part of its path's name.
TEST_F(ResultsFolder, AFolderThatCannotBeMadeIsReported)
{
    std::ofstream(root + "/data", std::ios::binary) << "a file, not a folder";
    std::string notice, error;
    EXPECT_EQ(appendResult(folder, sampleRecord(1), &notice, &error), -1);
    EXPECT_EQ(error.rfind("cannot make " + folder, 0), 0u) << error;
}

TEST_F(ResultsFolder, ReadingADamagedFileGivesItsRecords)
{
    fs::create_directories(folder);
    std::ofstream(folder + "/results.txt", std::ios::binary)
        << RESULTS_HEADER << "\n" << formatResult(sampleRecord(1)) << "\nnoise\n" << formatResult(sampleRecord(2)) << "\n";
    std::vector<ResultRecord> records;
    // Unlike the FIFO, a file with a bad line in it still reads as a success, and the line is
    // skipped.
    ASSERT_EQ(readResults(folder, &records), 0);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].frames, 2);
    fs::remove_all(folder);
    // The vector still holds two records from the read above, so this also shows that readResults
    // empties it.
    EXPECT_EQ(readResults(folder, &records), 0);  // no file yet: no records
    EXPECT_TRUE(records.empty());
}

TEST(ResultsFolderName, FollowsXdgDataHome)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied before the first setenv, because changing the environment may invalidate the pointers
    // getenv returned. Afterwards saved is used only to tell an unset variable from an empty one.
    const std::string restore = saved ? saved : "", home = std::getenv("HOME") ? std::getenv("HOME") : "/";
    setenv("XDG_DATA_HOME", "/x/data", 1);
    EXPECT_EQ(brinkoDataFolder(), "/x/data/Brinko");
    setenv("XDG_DATA_HOME", "relative", 1);  // not absolute: ignored
    setenv("HOME", "/home/p", 1);
    EXPECT_EQ(brinkoDataFolder(), "/home/p/.local/share/Brinko");
    setenv("HOME", "home/p", 1);  // not absolute either: no data folder
    EXPECT_EQ(brinkoDataFolder(), "");
    setenv("HOME", home.c_str(), 1);
    if (saved)
        setenv("XDG_DATA_HOME", restore.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

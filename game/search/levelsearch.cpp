// levelsearch: says whether a level file can be finished, by searching for a
// run with the game's own play frames.
//
//   levelsearch LEVEL [--idle FRAMES] [--out RUN.txt]
//   levelsearch --check RUN LEVEL
//
// Prints one line, "finished in N frames, lives L" or "not finished:
// furthest column C (CAUSE)", and ends with status 0 (finished), 1 (not
// finished) or 2 (the level or the command line cannot be used).
#include "levelSearch.h"
#include "replayText.h"
#include "runCheck.h"

#include "levelLoader.h"
#include "safeWrite.h"
#include "sameFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// At 30 ms a frame this is 3000 seconds, or 50 minutes of waiting at the start. The refusal text
// in main spells the number out by hand, so the two change together.
constexpr int MAX_IDLE_FRAMES = 100000;

// Shown on stderr by refuse and on stdout by --help. The frame limit, the 30 ms and the cause
// words are plain text here, so a change of those values has to be carried over by hand.
const char* const usage =
    "usage: levelsearch LEVEL [--idle FRAMES] [--out RUN.txt]\n"
    "       levelsearch --check RUN LEVEL\n"
    "\n"
    "Searches for a run that takes the player from the start of the level file\n"
    "LEVEL (.peboMap) to the goal post without being hurt, using the game's own\n"
    "play frames, and prints one line:\n"
    "  finished in N frames, lives L\n"
    "  not finished: furthest column C (CAUSE)\n"
    "CAUSE says what stopped the furthest attempt: pit (fell out of the level),\n"
    "enemy (hurt by an enemy), wall (could get no further), time (still going\n"
    "at the limit of 6000 frames, three minutes of play).\n"
    "\n"
    "  --idle FRAMES  the player first stays at its start for FRAMES frames (30 ms\n"
    "                 each), standing or jumping in place\n"
    "  --out RUN.txt  writes the run found (or the run to the furthest point) as\n"
    "                 per-frame controls, one \"KEYS COUNT\" line per stretch\n"
    "  --check RUN LEVEL  plays the run file RUN (per-frame controls, as --out and\n"
    "                 the game write them) on LEVEL and prints the same line\n"
    "  --help         shows this text\n"
    "  --             ends the options: a LEVEL may then begin with \"-\"\n"
    "\n"
    "Status: 0 finished, 1 not finished, 2 the level cannot be read or the\n"
    "command line is wrong.\n";

// Returns the exit status so that main can report and leave in one statement. The message goes in
// as a %s argument, so a percent sign in an unknown option is printed and not taken as a format.
int refuse(const char* message)
{
    std::fprintf(stderr, "levelsearch: %s\n%s", message, usage);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // --check is recognised only as the first argument; the option loop below does not know it.
    // checkRun's result is already the exit status, and only status 2 sends its line to stderr,
    // under the program's name.
    if (argc >= 2 && std::string(argv[1]) == "--check") {
        if (argc != 4)
            return refuse("--check takes a run file and a level file");
        std::string line;
        const int status = checkRun(argv[2], argv[3], &line);
        std::fprintf(status == 2 ? stderr : stdout, status == 2 ? "levelsearch: %s\n" : "%s\n", line.c_str());
        return status;
    }
    std::string levelPath, outPath;
    SearchOptions options;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (optionsEnded || arg.empty() || arg[0] != '-') {
            if (!levelPath.empty())
                return refuse("only one level file");
            levelPath = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            std::fputs(usage, stdout);
            return 0;
        }
        if (arg == "--idle" || arg == "--out") {
            if (i + 1 >= argc)
                return refuse((arg + " needs a value").c_str());
            // The next argument is taken as the value whatever it looks like, so "--out --idle"
            // names a file "--idle". An option given twice keeps its last value.
            const std::string value = argv[++i];
            if (arg == "--out") {
                if (value.empty())
                    return refuse("--out needs a file name");
                outPath = value;
                continue;
            }
            char* end = nullptr;
            errno = 0;
            const long frames = std::strtol(value.c_str(), &end, 10);
            // strtol turns an empty value into 0, hence the separate test for it; *end catches
            // trailing characters as in "30x", and errno a number too large for long. With the
            // range checked, the cast to int loses nothing.
            if (value.empty() || *end || errno || frames < 0 || frames > MAX_IDLE_FRAMES)
                return refuse("--idle takes a number of frames from 0 to 100000");
            options.idleFrames = static_cast<int>(frames);
        } else {
            return refuse(("unknown option " + arg).c_str());
        }
    }
    if (levelPath.empty())
        return refuse("no level file given");
    // Checked before the search, so a mistyped command neither waits for a result nor writes the
    // run over the level.
    if (!outPath.empty() && namesSameFile(levelPath, outPath))
        return refuse("--out names the level file itself");

    std::string text;
    if (readLevelFile(levelPath, &text) != 0) {
        std::fprintf(stderr, "levelsearch: cannot read %s (missing, unreadable, or not a regular file)\n",
                     levelPath.c_str());
        return 2;
    }
    SearchResult result;
    // The size test comes first, so an oversized text never reaches the search.
    if (text.size() > LEVEL_FILE_LIMIT || searchLevel(text, options, &result) != 0) {
        std::fprintf(stderr, "levelsearch: %s is not a level file\n", levelPath.c_str());
        return 2;
    }
    WriteFailure failure;
    // The run is written whether or not it finished the level, and before the result line: when
    // writing fails, the program ends with status 2 and prints no result on stdout.
    if (!outPath.empty() && writeFileSafely(outPath, formatReplay(result.controls), &failure) != 0) {
        std::fprintf(stderr, "levelsearch: cannot write %s: %s\n", outPath.c_str(), writeFailureText(failure).c_str());
        return 2;
    }
    if (result.outcome == SEARCH_FINISHED) {
        std::printf("finished in %zu frames, lives %d\n", result.controls.size(), result.lives);
        return 0;
    }
    std::printf("not finished: furthest column %d (%s)\n", result.furthestColumn, causeWords(result.cause).word);
    return 1;
}

// The level search's cost on one level file: prints "NAME SECONDS CPU_SECONDS
// PEAK_MB OUTCOME", the wall time of one search, the processor time it took
// (which a busy machine does not stretch) and the process's peak resident
// memory, for scripts/bench (one process per level, so that each peak is
// that level's own).
//
//   levelSearchBench LEVEL.peboMap
#include "levelLoader.h"
#include "levelSearch.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <sys/resource.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: levelSearchBench LEVEL.peboMap\n");
        return 2;
    }
    std::string text;
    if (readLevelFile(argv[1], &text) != 0) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    std::string name = argv[1];
    name = name.substr(name.find_last_of('/') + 1);
    name = name.substr(0, name.find('.'));

    const auto start = std::chrono::steady_clock::now();
    SearchResult result;
    if (searchLevel(text, SearchOptions{}, &result) != 0) {
        std::fprintf(stderr, "%s is not a level\n", argv[1]);
        return 2;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    std::printf("%s %.3f %.3f %.1f %s\n", name.c_str(), seconds, cpu, usage.ru_maxrss / 1024.0,
                result.outcome == SEARCH_FINISHED ? "finished" : "not-finished");
    return 0;
}

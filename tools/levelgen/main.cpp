// levelgen: turns a readable level source into the game's level file.
//
//   levelgen <source.txt> <output.peboMap>
#include "levelSource.h"
#include "safeWrite.h"

#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: levelgen <source.txt> <output.peboMap>\n");
        return 1;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "levelgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream source;
    // An empty file puts nothing into the stream, and the parser then refuses the empty text for
    // its lack of a caption.
    source << in.rdbuf();

    LevelFile level;
    std::string text;
    std::string error;
    // The order matters: the writer runs only on a level that parsed without a fault, and
    // whichever step fails has filled the shared error string.
    if (parseLevelSource(source.str(), &level, &error) != 0 || writeLevelText(level, &text, &error) != 0) {
        std::fprintf(stderr, "levelgen: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    WriteFailure failure;
    // The output path is first handed on here, so a faulty source ends the run before this step.
    if (writeFileSafely(argv[2], text, &failure) != 0) {
        std::fprintf(stderr, "levelgen: cannot write %s: %s\n", argv[2], writeFailureText(failure).c_str());
        return 1;
    }
    return 0;
}

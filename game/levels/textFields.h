#pragma once
// The one text-cutting rule of the game, shared by the command line and the
// level's object list, and the decimal reading both use.
#include <cstdint>
#include <string>
#include <vector>

// Cuts `text` into exactly `count` fields at `delimiter`. A step that finds
// no delimiter takes the whole rest as its field and keeps it as the rest;
// the rest after the first field loses its last character.
std::vector<std::string> splitFields(const std::string& text, const std::string& delimiter, int count);

// Leading blanks, an optional sign, then digits up to the first other
// character; 0 when there are none. Values beyond 32 bits saturate.
int32_t readDecimal(const std::string& text);

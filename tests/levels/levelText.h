#pragma once
// Builds level file texts for the tests: 15 rows of tile characters, a
// caption, the entry count and the object list.
#include <string>

struct LevelTextParts {
    std::string rows[15];           // tile characters of each row
    std::string lineBreak = "\n";   // written after each row; "" for 181-character rows
    std::string caption = "Level one";
    std::string count = "1";
    std::string objects = "0,640,384,%\n";
};

// Rows of 180 "0"s with a few blocks, the usual way levels are written.
inline LevelTextParts sampleLevel()
{
    LevelTextParts parts;
    for (auto& row : parts.rows)
        row = std::string(180, '0');
    parts.rows[0][0] = '1';
    parts.rows[5][7] = '2';
    parts.rows[13][100] = 'k';
    parts.rows[14] = std::string(180, '3');
    return parts;
}

inline std::string levelText(const LevelTextParts& parts)
{
    std::string text;
    for (const auto& row : parts.rows)
        text += row + parts.lineBreak;
    return text + parts.caption + "#" + parts.count + "*" + parts.objects;
}

/*
 * Reads a level's source text line by line into a LevelFile and checks that its pipes are
 * complete. The current section decides how parseLevelSource takes a line: as a grid row, a
 * keyword or an object for parseObject. Grid rows gather in a local list and reach the level once
 * all of them are there, and checkPipes then has the last word. Objects are appended and the
 * caption is set on the way, so the level should come in empty and its content counts only when 0
 * is returned.
 */
#include "levelSource.h"

#include "enemyKinds.h"

#include <algorithm>
#include <sstream>

namespace {

bool isTileCharacter(char c)
{
    return c == '.' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'r');
}

// Pipes: the top-left piece and the rows of pieces that must sit with it.
struct PipeShape {
    char topLeft;
    // Shorter shapes leave the last entries null; height keeps the loops away from them.
    const char* rows[4];
    int height;
};
// Each letter from "a" to "r" stands in exactly one place of one shape, so two whole pipes can
// never share a cell.
const PipeShape pipeShapes[] = {
    {'a', {"ab", "cd"}, 2},
    {'e', {"ef", "gh", "ij"}, 3},
    {'k', {"kl", "mn", "op", "qr"}, 4},
};

// Every pipe piece must belong to a whole pipe: mark the pieces of each pipe
// found from its top-left piece, then look for unmarked pieces.
int checkPipes(const std::vector<std::string>& rows, std::string* error)
{
    std::vector<std::string> claimed(rows.size(), std::string(SOURCE_COLUMNS, ' '));
    for (int r = 0; r < SOURCE_ROWS; ++r) {
        for (int c = 0; c < SOURCE_COLUMNS; ++c) {
            for (const PipeShape& shape : pipeShapes) {
                if (rows[r][c] != shape.topLeft) {
                    continue;
                }
                for (int dr = 0; dr < shape.height; ++dr) {
                    for (int dc = 0; dc < 2; ++dc) {
                        int row = r + dr;
                        int column = c + dc;
                        // The bounds come first because the lookup after them would leave the
                        // grid: an "a" in row 14 needs a "c" in row 15, which does not exist, so
                        // the pipe is reported as not whole.
                        if (row >= SOURCE_ROWS || column >= SOURCE_COLUMNS ||
                            rows[row][column] != shape.rows[dr][dc]) {
                            *error = "pipe at row " + std::to_string(r) + ", column " + std::to_string(c) +
                                     " is not whole";
                            return -1;
                        }
                        claimed[row][column] = 'x';
                    }
                }
            }
        }
    }
    for (int r = 0; r < SOURCE_ROWS; ++r) {
        for (int c = 0; c < SOURCE_COLUMNS; ++c) {
            // Catches pieces without their top-left piece, such as a lone "d", which the first
            // pass never looks at.
            if (rows[r][c] >= 'a' && rows[r][c] <= 'r' && claimed[r][c] != 'x') {
                *error = "pipe piece at row " + std::to_string(r) + ", column " + std::to_string(c) +
                         " belongs to no pipe";
                return -1;
            }
        }
    }
    return 0;
}

int parseObject(const std::string& line, LevelObject* object)
{
    std::istringstream words(line);
    std::string kind;
    std::string rest;
    // The read of a further word has to fail: "walker 10 20 5" is refused, and so is "walker 10
    // 20.5", where ".5" is left over.
    if (!(words >> kind >> object->x >> object->y) || (words >> rest)) {
        return -1;
    }
    for (int k = 0; k < ENEMY_KIND_COUNT; ++k) {
        const EnemyKindRow* row = &enemyKindRows()[k];
        if (kind == row->word) {
            object->kind = levelObjectKind(row);
            return 0;
        }
    }
    return -1;
}

} // namespace

int parseLevelSource(const std::string& text, LevelFile* level, std::string* error)
{
    std::vector<std::string> rows;
    enum class Section { header, grid, objects } section = Section::header;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    bool hasCaption = false;
    auto fail = [&](const std::string& what) {
        *error = "line " + std::to_string(lineNumber) + ": " + what;
        return -1;
    };

    while (std::getline(lines, line)) {
        ++lineNumber;
        // A line from a file with CRLF endings still carries its "\r", which would make a grid row
        // 182 characters long.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty() || line[0] == '#') {
            continue;
        }
        // Until 15 rows are in, every line left here is taken as a row, even a keyword: "objects"
        // after ten rows is refused for its 7 characters. After the fifteenth, the keywords count
        // again.
        if (section == Section::grid && static_cast<int>(rows.size()) < SOURCE_ROWS) {
            if (static_cast<int>(line.size()) != SOURCE_COLUMNS) {
                return fail("a grid row has " + std::to_string(line.size()) + " characters, not 181");
            }
            for (char& c : line) {
                if (!isTileCharacter(c)) {
                    return fail(std::string("'") + c + "' is not a tile character");
                }
                if (c == '.') {
                    c = '0';
                }
            }
            rows.push_back(line);
        } else if (line.rfind("caption ", 0) == 0) {
            level->caption = line.substr(8);
            // A flag of its own, because "caption " with nothing after it is a valid, empty
            // caption.
            hasCaption = true;
        } else if (line == "grid") {
            section = Section::grid;
        } else if (line == "objects") {
            section = Section::objects;
        } else if (section == Section::objects) {
            LevelObject object{};
            if (parseObject(line, &object) != 0) {
                return fail("an object is 'KIND X Y' with a known kind");
            }
            level->objects.push_back(object);
        } else {
            return fail("unexpected '" + line + "'");
        }
    }
    if (!hasCaption) {
        return fail("no caption");
    }
    // Only too few rows can get here, since a sixteenth is refused above as unexpected.
    if (static_cast<int>(rows.size()) != SOURCE_ROWS) {
        return fail("the grid needs 15 rows");
    }
    for (int r = 0; r < SOURCE_ROWS; ++r)
        std::copy(rows[r].begin(), rows[r].end(), level->tiles[r].begin());
    return checkPipes(rows, error);
}

#include "levelDocument.h"

#include "levelLoader.h"
#include "play.h"
#include "tileTable.h"

#include <memory>

namespace {

// The writer's view of the document.
LevelContent levelContentOf(const LevelDocument& doc)
{
    LevelContent content;
    content.caption = doc.caption;
    for (const auto& row : doc.tiles)
        content.rows.emplace_back(row.begin(), row.end());
    content.objects = doc.objects;
    return content;
}

} // namespace

LevelDocument newLevelDocument()
{
    LevelDocument doc;
    for (auto& row : doc.tiles)
        row.fill(EMPTY_TILE);
    for (int r = GROUND_ROW; r < LEVEL_ROWS; ++r)
        doc.tiles[r].fill(GROUND_TILE);
    return doc;
}

int readLevelDocument(const std::string& fileBytes, LevelDocument* doc, std::string* message)
{
    // The level started as the game starts it.
    auto play = std::make_unique<Play>();
    if (startPlay(play.get(), fileBytes) != LEVEL_LOADED) {
        *message = "这不是游戏能读的关卡文件（格式不对）。";
        return -1;
    }
    const LevelMap* map = &play->levelMap;
    const EnemyList* list = &play->enemyList;

    LevelDocument read;
    for (int r = 0; r < LEVEL_ROWS; ++r) {
        for (int c = 0; c < LEVEL_COLUMNS; ++c) {
            const TileKind* kind = tileKind(map->cells[r][c]);
            read.tiles[r][c] = kind ? kind->fileCharacter : EMPTY_TILE;
        }
    }
    read.caption = map->caption;
    int ignored = 0;
    for (int i = 0; i < list->count; ++i) {
        const Enemy& e = list->records[i];
        if (!e.active) {
            ++ignored; // an unknown kind: the game places nothing for it
            continue;
        }
        read.objects.push_back(LevelObject{e.kind - ENEMY_WALKER, e.x, e.y});
    }
    message->clear();
    if (ignored > 0)
        *message = "游戏不认识其中 " + std::to_string(ignored) + " 个物体的种类，已略去。";
    *doc = std::move(read);
    return 0;
}


int levelDocumentText(const LevelDocument& doc, std::string* text, std::string* error)
{
    std::string written;
    if (writeLevelText(levelContentOf(doc), &written, error) != 0)
        return -1;
    LevelDocument readBack;
    std::string message;
    if (readLevelDocument(written, &readBack, &message) != 0 || !(readBack == doc)) {
        *error = "the game would read this level differently";
        return -1;
    }
    *text = std::move(written);
    return 0;
}

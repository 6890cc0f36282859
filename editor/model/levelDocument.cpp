#include "levelDocument.h"

#include "levelLoader.h"
#include "play.h"
#include "textEncoding.h"
#include "tileTable.h"

#include <algorithm>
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
    const int dropped = std::max(0, map->entryCount - ENEMY_LIST_SIZE);
    for (int i = 0; i < list->count; ++i) {
        const Enemy& e = list->records[i];
        if (!e.active) {
            ++ignored; // an unknown kind: the game places nothing for it
            continue;
        }
        read.objects.push_back(LevelObject{e.kind - ENEMY_WALKER, e.x, e.y});
    }
    message->clear();
    if (dropped > 0)
        *message += "文件里有 " + std::to_string(map->entryCount) + " 个物体，游戏只读前 " +
                    std::to_string(ENEMY_LIST_SIZE) + " 个：保存时后面的 " + std::to_string(dropped) +
                    " 个会被去掉。\n";
    if (ignored > 0)
        *message += "游戏不认识其中 " + std::to_string(ignored) + " 个物体的种类：保存时它们会被去掉。\n";
    *doc = std::move(read);
    return 0;
}


int levelDocumentText(const LevelDocument& doc, std::string* text, std::string* error)
{
    std::string written;
    if (writeLevelText(levelContentOf(doc), &written, error, WRITER_CHINESE) != 0)
        return -1;
    LevelDocument readBack;
    std::string message;
    if (readLevelDocument(written, &readBack, &message) != 0 || !(readBack == doc)) {
        *error = "游戏读这个关卡时会读成别的样子";
        return -1;
    }
    *text = std::move(written);
    return 0;
}

namespace {

// The length of the longest start of `text` within `limit` bytes that ends
// on a character boundary: UTF-8 when the whole text is UTF-8, else GBK
// (a lead byte 0x81-0xFE takes the next byte with it).
size_t characterBoundary(const std::string& text, size_t limit)
{
    const bool utf8 = IsValidUtf8(text);
    size_t end = 0;
    while (end < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[end]);
        size_t length = 1;
        if (utf8)
            length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        else if (c >= 0x81 && c <= 0xFE)
            length = 2;
        if (end + length > limit)
            break;
        end += length;
    }
    return std::min(end, text.size());
}

} // namespace

std::string keptCaption(const std::string& bytes, std::vector<std::string>* notes)
{
    notes->clear();
    std::string kept;
    int removed = 0;
    for (char c : bytes) {
        if (captionByteAllowed(c))
            kept += c;
        else
            ++removed;
    }
    if (removed > 0)
        notes->push_back("标题里的 " + std::to_string(removed) + " 个换行、“#”、“*”或字节 26 会被去掉。");
    if (kept.size() > static_cast<size_t>(CAPTION_BYTE_LIMIT)) {
        const size_t original = kept.size();
        kept.resize(characterBoundary(kept, CAPTION_BYTE_LIMIT));
        notes->push_back("标题有 " + std::to_string(original) + " 字节，超过 " + std::to_string(CAPTION_BYTE_LIMIT) +
                         " 字节的上限：只保留前 " + std::to_string(kept.size()) + " 字节，成为“" + TextAsUtf8(kept) +
                         "”。");
    }
    return kept;
}

std::string captionAsUtf8(const std::string& bytes)
{
    return TextAsUtf8(bytes);
}

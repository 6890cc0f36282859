/*
 * Turns level file bytes into the record the editor works on and back again, and trims captions to
 * what the writer keeps. Reading removes what the game would ignore and reports it. Writing passes
 * its own output through that same reader and compares the two records, so a text is handed out
 * only when it reads back equal.
 */
#include "levelDocument.h"

#include "textEncoding.h"
#include "userText.h"

#include <algorithm>

LevelDocument newLevelDocument()
{
    LevelDocument doc = emptyLevelFile();
    for (int r = GROUND_ROW; r < LEVEL_ROWS; ++r)
        doc.tiles[r].fill(GROUND_TILE);
    return doc;
}

int readLevelDocument(const std::string& fileBytes, LevelDocument* doc, std::string* message)
{
    // Read into a local record, so that a refused file leaves *doc untouched.
    LevelFile read;
    int32_t stated = 0;
    if (readLevelText(fileBytes, &read, &stated) != LEVEL_LOADED) {
        *message = translate("LevelDocument", "这不是游戏能读的关卡文件（格式不对）。");
        return -1;
    }
    // An object of an unknown kind: the game places nothing for it.
    const auto unknown = std::remove_if(read.objects.begin(), read.objects.end(),
                                        [](const LevelObject& o) { return o.kind == OBJECT_KIND_UNKNOWN; });
    // Counted before the erase, which shortens the list and makes `unknown` invalid.
    const long ignored = read.objects.end() - unknown;
    read.objects.erase(unknown, read.objects.end());
    // The count the file states, not the entries read: with a limit of 100, a stated 103 gives 3,
    // and a stated 40 gives 0 instead of -60.
    const int dropped = std::max(0, stated - LEVEL_OBJECT_LIMIT);
    message->clear();
    if (dropped > 0)
        *message += fillIn(translate("LevelDocument", "文件里有 %1 个物体，游戏只读前 %2 个：保存时后面的 %3 个会被去掉。"),
                           {std::to_string(stated), std::to_string(LEVEL_OBJECT_LIMIT), std::to_string(dropped)}) +
                    "\n";
    if (ignored > 0)
        *message += fillIn(translate("LevelDocument", "游戏不认识其中 %1 个物体的种类：保存时它们会被去掉。"),
                           {std::to_string(ignored)}) +
                    "\n";
    *doc = std::move(read);
    return 0;
}

int levelDocumentText(const LevelDocument& doc, std::string* text, std::string* error)
{
    std::string written;
    if (writeLevelText(doc, &written, error, textsTranslated() ? WRITER_ENGLISH : WRITER_CHINESE) != 0)
        return -1;
    LevelDocument readBack;
    std::string message;
    // An object that reading drops makes the records differ, so a save never loses one silently.
    if (readLevelDocument(written, &readBack, &message) != 0 || !(readBack == doc)) {
        *error = translate("LevelDocument", "游戏读这个关卡时会读成别的样子");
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
        // A character that does not fit whole ends the walk: with a limit of 10, three-byte
        // characters stop at 9.
        if (end + length > limit)
            break;
        end += length;
    }
    // A lead byte at the very end of the text counts bytes that are not there, which would put
    // `end` past the text.
    return std::min(end, text.size());
}

} // namespace

std::string keptCaption(const std::string& bytes, std::vector<std::string>* notes)
{
    notes->clear();
    std::string kept;
    int removed = 0;
    // Filtered before the length is checked, so removed bytes do not use up the limit.
    for (char c : bytes) {
        if (captionByteAllowed(c))
            kept += c;
        else
            ++removed;
    }
    if (removed > 0)
        notes->push_back(
            fillIn(translate("LevelDocument", "标题里的 %1 个换行、“#”、“*”或字节 26 会被去掉。"), {std::to_string(removed)}));
    if (kept.size() > static_cast<size_t>(CAPTION_BYTE_LIMIT)) {
        // The size after filtering, so the note does not count the removed bytes again.
        const size_t original = kept.size();
        kept.resize(characterBoundary(kept, CAPTION_BYTE_LIMIT));
        notes->push_back(fillIn(translate("LevelDocument", "标题有 %1 字节，超过 %2 字节的上限：只保留前 %3 字节，成为“%4”。"),
                                {std::to_string(original), std::to_string(CAPTION_BYTE_LIMIT), std::to_string(kept.size()),
                                 TextAsUtf8(kept)}));
    }
    return kept;
}

std::string captionAsUtf8(const std::string& bytes)
{
    return TextAsUtf8(bytes);
}

/*
 * Holds the one list of palette entries and gives entries their names. The list is built on the
 * first call of paletteEntries, tiles and pipes first and the object kinds after them, and later
 * calls return the same vector. Object names come in two languages from the kind table, while tile
 * and pipe names are looked up in Qt's translations each time paletteName runs.
 */
#include "palette.h"

#include "enemyKinds.h"
#include "userText.h"

#include <QCoreApplication>

// The object kinds follow the tiles, each with its names and key from the kind table.
static std::vector<PaletteEntry> withObjectKinds(std::vector<PaletteEntry> entries)
{
    for (int k = 0; k < ENEMY_KIND_COUNT; ++k) {
        // The entry stores the row's texts as plain pointers, so they must live as long as the
        // list does.
        const EnemyKindRow* row = &enemyKindRows()[k];
        entries.push_back({ToolKind::OBJECT, 0, levelObjectKind(row), row->name, row->englishName, row->paletteKey});
    }
    return entries;
}

const std::vector<PaletteEntry>& paletteEntries()
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it as it is, so
    // building the list once does not fix its language.
    static const std::vector<PaletteEntry> entries = withObjectKinds({
        {ToolKind::TILE, '1', 0, QT_TRANSLATE_NOOP("Palette", "金币块"), nullptr, "1"},
        {ToolKind::TILE, '2', 0, QT_TRANSLATE_NOOP("Palette", "砖块"), nullptr, "2"},
        {ToolKind::TILE, '3', 0, QT_TRANSLATE_NOOP("Palette", "石块"), nullptr, "3"},
        {ToolKind::TILE, '4', 0, QT_TRANSLATE_NOOP("Palette", "地面"), nullptr, "4"},
        {ToolKind::TILE, '5', 0, QT_TRANSLATE_NOOP("Palette", "空块"), nullptr, "5"},
        {ToolKind::TILE, '6', 0, QT_TRANSLATE_NOOP("Palette", "橘子块"), nullptr, "6"},
        {ToolKind::TILE, '7', 0, QT_TRANSLATE_NOOP("Palette", "葵花砖"), nullptr, "7"},
        {ToolKind::TILE, '8', 0, QT_TRANSLATE_NOOP("Palette", "葵花块"), nullptr, "8"},
        {ToolKind::TILE, '9', 0, QT_TRANSLATE_NOOP("Palette", "橘子砖"), nullptr, "9"},
        {ToolKind::PIPE, 'a', 2, QT_TRANSLATE_NOOP("Palette", "矮水管"), nullptr, "Q"},
        {ToolKind::PIPE, 'e', 3, QT_TRANSLATE_NOOP("Palette", "中水管"), nullptr, "W"},
        {ToolKind::PIPE, 'k', 4, QT_TRANSLATE_NOOP("Palette", "高水管"), nullptr, "E"},
    });
    return entries;
}

QString objectKindName(int kind)
{
    // The tool kind is tested as well because value means something else in other entries: 2 is
    // also the height of pipe 'a'.
    for (const PaletteEntry& e : paletteEntries())
        if (e.kind == ToolKind::OBJECT && e.value == kind)
            return paletteName(e);
    return QStringLiteral("?");
}

QString paletteName(const PaletteEntry& entry)
{
    // The object kinds' names live in the kind table in both languages.
    if (entry.englishName != nullptr)
        return QString::fromUtf8(textsTranslated() ? entry.englishName : entry.name);
    // Without a matching translation Qt returns the source text, so the Chinese name appears.
    return QCoreApplication::translate("Palette", entry.name);
}

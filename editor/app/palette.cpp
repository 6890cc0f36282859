#include "palette.h"

#include "enemyKinds.h"

// The object kinds follow the tiles, each with its name and key from the kind table.
static std::vector<PaletteEntry> withObjectKinds(std::vector<PaletteEntry> entries)
{
    for (int k = 0; k < ENEMY_KIND_COUNT; ++k) {
        const EnemyKindRow* row = &enemyKindRows()[k];
        entries.push_back({PaletteEntry::OBJECT, 0, levelObjectKind(row), row->name, row->paletteKey});
    }
    return entries;
}

const std::vector<PaletteEntry>& paletteEntries()
{
    static const std::vector<PaletteEntry> entries = withObjectKinds({
        {PaletteEntry::TILE, '1', 0, "金币块", "1"},
        {PaletteEntry::TILE, '2', 0, "砖块", "2"},
        {PaletteEntry::TILE, '3', 0, "石块", "3"},
        {PaletteEntry::TILE, '4', 0, "地面", "4"},
        {PaletteEntry::TILE, '5', 0, "空块", "5"},
        {PaletteEntry::TILE, '6', 0, "橘子块", "6"},
        {PaletteEntry::TILE, '7', 0, "葵花砖", "7"},
        {PaletteEntry::TILE, '8', 0, "葵花块", "8"},
        {PaletteEntry::TILE, '9', 0, "橘子砖", "9"},
        {PaletteEntry::PIPE, 'a', 2, "矮水管", "Q"},
        {PaletteEntry::PIPE, 'e', 3, "中水管", "W"},
        {PaletteEntry::PIPE, 'k', 4, "高水管", "E"},
    });
    return entries;
}

QString objectKindName(int kind)
{
    for (const PaletteEntry& e : paletteEntries())
        if (e.kind == PaletteEntry::OBJECT && e.value == kind)
            return QString::fromUtf8(e.name);
    return QStringLiteral("?");
}

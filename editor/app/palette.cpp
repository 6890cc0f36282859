#include "palette.h"

const std::vector<PaletteEntry>& paletteEntries()
{
    static const std::vector<PaletteEntry> entries = {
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
        {PaletteEntry::OBJECT, 0, 0, "走走怪", "Z"},
        {PaletteEntry::OBJECT, 0, 1, "甲壳怪", "X"},
        {PaletteEntry::OBJECT, 0, 2, "浮游怪", "C"},
        {PaletteEntry::OBJECT, 0, 3, "跳跳怪", "V"},
        {PaletteEntry::OBJECT, 0, 4, "移动平台", "B"},
    };
    return entries;
}

QString objectKindName(int kind)
{
    for (const PaletteEntry& e : paletteEntries())
        if (e.kind == PaletteEntry::OBJECT && e.value == kind)
            return QString::fromUtf8(e.name);
    return QStringLiteral("?");
}

#include "palette.h"

const std::vector<PaletteEntry>& paletteEntries()
{
    static const std::vector<PaletteEntry> entries = {
        {ToolKind::TILE, '1', 0, "金币块", "1"},
        {ToolKind::TILE, '2', 0, "砖块", "2"},
        {ToolKind::TILE, '3', 0, "石块", "3"},
        {ToolKind::TILE, '4', 0, "地面", "4"},
        {ToolKind::TILE, '5', 0, "空块", "5"},
        {ToolKind::TILE, '6', 0, "橘子块", "6"},
        {ToolKind::TILE, '7', 0, "葵花砖", "7"},
        {ToolKind::TILE, '8', 0, "葵花块", "8"},
        {ToolKind::TILE, '9', 0, "橘子砖", "9"},
        {ToolKind::PIPE, 'a', 2, "矮水管", "Q"},
        {ToolKind::PIPE, 'e', 3, "中水管", "W"},
        {ToolKind::PIPE, 'k', 4, "高水管", "E"},
        {ToolKind::OBJECT, 0, 0, "走走怪", "Z"},
        {ToolKind::OBJECT, 0, 1, "甲壳怪", "X"},
        {ToolKind::OBJECT, 0, 2, "浮游怪", "C"},
        {ToolKind::OBJECT, 0, 3, "跳跳怪", "V"},
        {ToolKind::OBJECT, 0, 4, "移动平台", "B"},
    };
    return entries;
}

QString objectKindName(int kind)
{
    for (const PaletteEntry& e : paletteEntries())
        if (e.kind == ToolKind::OBJECT && e.value == kind)
            return QString::fromUtf8(e.name);
    return QStringLiteral("?");
}

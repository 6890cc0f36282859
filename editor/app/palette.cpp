#include "palette.h"

#include <QCoreApplication>

const std::vector<PaletteEntry>& paletteEntries()
{
    static const std::vector<PaletteEntry> entries = {
        {ToolKind::TILE, '1', 0, QT_TRANSLATE_NOOP("Palette", "金币块"), "1"},
        {ToolKind::TILE, '2', 0, QT_TRANSLATE_NOOP("Palette", "砖块"), "2"},
        {ToolKind::TILE, '3', 0, QT_TRANSLATE_NOOP("Palette", "石块"), "3"},
        {ToolKind::TILE, '4', 0, QT_TRANSLATE_NOOP("Palette", "地面"), "4"},
        {ToolKind::TILE, '5', 0, QT_TRANSLATE_NOOP("Palette", "空块"), "5"},
        {ToolKind::TILE, '6', 0, QT_TRANSLATE_NOOP("Palette", "橘子块"), "6"},
        {ToolKind::TILE, '7', 0, QT_TRANSLATE_NOOP("Palette", "葵花砖"), "7"},
        {ToolKind::TILE, '8', 0, QT_TRANSLATE_NOOP("Palette", "葵花块"), "8"},
        {ToolKind::TILE, '9', 0, QT_TRANSLATE_NOOP("Palette", "橘子砖"), "9"},
        {ToolKind::PIPE, 'a', 2, QT_TRANSLATE_NOOP("Palette", "矮水管"), "Q"},
        {ToolKind::PIPE, 'e', 3, QT_TRANSLATE_NOOP("Palette", "中水管"), "W"},
        {ToolKind::PIPE, 'k', 4, QT_TRANSLATE_NOOP("Palette", "高水管"), "E"},
        {ToolKind::OBJECT, 0, 0, QT_TRANSLATE_NOOP("Palette", "走走怪"), "Z"},
        {ToolKind::OBJECT, 0, 1, QT_TRANSLATE_NOOP("Palette", "甲壳怪"), "X"},
        {ToolKind::OBJECT, 0, 2, QT_TRANSLATE_NOOP("Palette", "浮游怪"), "C"},
        {ToolKind::OBJECT, 0, 3, QT_TRANSLATE_NOOP("Palette", "跳跳怪"), "V"},
        {ToolKind::OBJECT, 0, 4, QT_TRANSLATE_NOOP("Palette", "移动平台"), "B"},
    };
    return entries;
}

QString objectKindName(int kind)
{
    for (const PaletteEntry& e : paletteEntries())
        if (e.kind == ToolKind::OBJECT && e.value == kind)
            return paletteName(e);
    return QStringLiteral("?");
}

QString paletteName(const PaletteEntry& entry)
{
    return QCoreApplication::translate("Palette", entry.name);
}

// The frame, navigation and level cards every page of the site shares.
#include "pageParts.h"

#include "frameTime.h"
#include "screenLayout.h"

#include <ctime>

namespace {

// One link of the navigation; `section` is what pageStart compares with the current page to mark
// it.
struct NavigationLink {
    SiteSection section;
    const char* address;
    const char* chinese;
    const char* english;
};

// The navigation names every address the game and the launcher open.
const NavigationLink NAVIGATION[] = {
    {SECTION_HOME, PAGE_HOME, "首页", "Home"},
    {SECTION_LEVELS, PAGE_SCENE_LIST, "关卡列表", "Levels"},
    {SECTION_MAKE, PAGE_MAKE_SCENE, "制作关卡", "Make"},
    {SECTION_COLLECTIONS, PAGE_COLLECTIONS, "关卡合集", "Collections"},
    {SECTION_MUSIC, PAGE_MUSIC, "音乐", "Music"},
    {SECTION_DOWNLOAD, PAGE_DOWNLOAD, "下载游戏", "Download"},
};

} // namespace

// Leaves body and main open, so a page appends its parts after this and finishes with pageEnd.
// Like the title and headline, englishLine is written unescaped: a caller that puts a level's
// author there must pass the escaped form.
std::string pageStart(std::string_view title, std::string_view titleExtra, std::string_view headline,
                      std::string_view englishLine, SiteSection current)
{
    std::string page = "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"utf-8\">\n"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    page += title;
    // An empty extra is skipped together with its separator, so the title does not show two dots
    // in a row.
    if (!titleExtra.empty()) {
        page += " · ";
        page += shownText(titleExtra, 80);
    }
    // Long enough for the launcher, which takes a page whose title passes
    // 40 bytes for its tab in place of the local page.
    page += " · Brinko 关卡世界 · The level world</title>\n<link rel=\"stylesheet\" href=\"";
    page += SITE_STYLE_ADDRESS;
    page += "\">\n<link rel=\"icon\" href=\"";
    page += SITE_ICON_ADDRESS;
    page += "\">\n</head>\n<body>\n<header>\n"
            "  <div class=\"banner\" aria-hidden=\"true\"></div>\n"
            "  <p class=\"site\"><a href=\"";
    page += PAGE_HOME;
    page += "\">Brinko 关卡世界</a> <span class=\"en\">· the level world</span></p>\n  <h1>";
    page += headline;
    page += "</h1>\n  <p class=\"lead\">";
    page += englishLine;
    page += "</p>\n  <nav>\n";
    // The links appear in table order. At most one gets the mark, since each section has a single
    // row.
    for (const NavigationLink& link : NAVIGATION) {
        page += "    <a href=\"";
        // An & between query parameters has to be escaped inside an attribute value.
        page += escapeHtml(link.address);
        page += '"';
        if (link.section == current)
            page += " class=\"here\" aria-current=\"page\"";
        page += '>';
        page += link.chinese;
        page += " <span class=\"en\">";
        page += link.english;
        page += "</span></a>\n";
    }
    page += "  </nav>\n  <div class=\"blocks\" aria-hidden=\"true\"><i class=\"tile brick\"></i><i class=\"tile prize\"></i>"
            "<i class=\"tile brick\"></i><i class=\"tile prize\"></i><i class=\"tile brick\"></i></div>\n"
            "</header>\n<div class=\"ground\" aria-hidden=\"true\"></div>\n<main>\n";
    return page;
}

// Closes what pageStart left open, so it must be appended last and once.
std::string pageEnd()
{
    return "</main>\n<footer>\n<p>这里的每一个关卡都由游戏自己的关卡搜索证明可以通关，你可以在关卡页上观看那一次通关。"
           "<span class=\"en\">Every level here is proven finishable by the game's own level search; watch the proof on "
           "each level's page.</span></p>\n</footer>\n</body>\n</html>\n";
}

std::string sectionHeading(std::string_view chinese, std::string_view english)
{
    return std::string("<h2>") + std::string(chinese) + " <span class=\"en\">" + std::string(english) + "</span></h2>\n";
}

// Counts UTF-8 code points, not bytes. "héllo" with a limit of 2 gives "hé…": the é takes two
// bytes but counts once, and the mark comes on top of the limit.
std::string shortText(std::string_view text, size_t maxCharacters)
{
    size_t characters = 0;
    for (size_t at = 0; at < text.size(); ++at) {
        // A character starts at every byte that is not a continuation byte.
        if ((static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            continue;
        // Tested only when one more character begins, so text of exactly maxCharacters comes back
        // whole and unmarked.
        if (characters == maxCharacters)
            return std::string(text.substr(0, at)) + "…";
        ++characters;
    }
    return std::string(text);
}

std::string cutToBytes(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return std::string(text);
    // text[end] is the first byte to be dropped, and exists because the text is longer than
    // maxBytes. While it is a continuation byte the cut would split a character, so it moves back:
    // "aé" is 3 bytes, and a limit of 2 gives "a".
    size_t end = maxBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return std::string(text.substr(0, end));
}

std::string shownText(std::string_view text, size_t maxCharacters)
{
    // The cut comes before the escape; the other way round it could split an entity and would
    // count the entity's letters as characters.
    return escapeHtml(shortText(text, maxCharacters));
}

std::string levelCaptionHtml(const PublishedLevel& level)
{
    return level.caption.empty() ? "（无名）" : shownText(level.caption, 120);
}

std::string levelAuthorHtml(const PublishedLevel& level)
{
    return level.author.empty() ? "（佚名）" : shownText(level.author, 60);
}

// Gives the day in UTC, whatever the server's time zone: 86400 becomes 1970-01-02. A time that
// cannot be converted or does not fit the buffer gives "?".
std::string dateText(int64_t secondsSince1970)
{
    const std::time_t time = static_cast<std::time_t>(secondsSince1970);
    std::tm parts{};
    char text[32];
    // gmtime_r fills the caller's own struct, where gmtime would share one between threads.
    if (!gmtime_r(&time, &parts) || std::strftime(text, sizeof text, "%Y-%m-%d", &parts) == 0)
        return "?";
    return text;
}

std::string runSecondsText(int frames)
{
    // Widened before the multiplication so that a long run does not overflow int; a negative count
    // is taken as 0 and shows as 0.0.
    const long long milliseconds = static_cast<long long>(frames < 0 ? 0 : frames) * FRAME_MILLISECONDS;
    // Whole-number division cuts the tenths and does not round: 12390 ms gives 12 and 390 / 100 =
    // 3, so "12.3".
    return std::to_string(milliseconds / 1000) + "." + std::to_string(milliseconds % 1000 / 100);
}

// `emptyText` goes into the page unescaped, so it must be the caller's own HTML.
std::string levelCards(const std::vector<PublishedLevel>& levels, std::string_view emptyText)
{
    if (levels.empty())
        return std::string("<p class=\"empty\">") + std::string(emptyText) + "</p>\n";
    std::string list = "<ul class=\"cards\">\n";
    for (const PublishedLevel& level : levels) {
        const std::string page = levelPageAddress(level.id);
        // The picture's alt text is empty because the caption stands in the same link, and a
        // screen reader would otherwise read it twice. Lazy loading lets the browser put off
        // pictures that are out of view.
        list += "<li class=\"card\"><a href=\"" + page + "\"><img src=\"" + levelPictureAddress(level.id) +
                "\" alt=\"\" loading=\"lazy\"><b class=\"caption\">" + levelCaptionHtml(level) +
                "</b></a>\n<span class=\"meta\">" + levelAuthorHtml(level) + " · " + dateText(level.uploaded) +
                "<br>难度 " + std::to_string(level.difficulty) + " · " + runSecondsText(level.frames) +
                " 秒 · ▶ " + std::to_string(level.plays) + " · ♥ " + std::to_string(level.likes) + "</span></li>\n";
    }
    return list + "</ul>\n";
}

// The scene list (/scene/sceneC.asp?method=listByType&type=4&page=N): every
// level, one page at a time, in one of four orders, searchable by caption.
#include "pageParts.h"

#include <algorithm>

namespace {

// Indexed by the LevelSort value, so the order here must follow that enum, as SORT_WORDS must in
// siteAddresses.cpp. The texts hold markup and go into the page unescaped.
const char* const SORT_NAMES[SORT_COUNT] = {"最新 <span class=\"en\">Newest</span>", "最多人玩 <span class=\"en\">Most played</span>",
                                            "最受喜欢 <span class=\"en\">Most liked</span>",
                                            "由易到难 <span class=\"en\">Easiest first</span>"};

// Takes the raw query: sceneListAddress percent-encodes it, and escapeHtml then makes the
// address's & signs fit for an attribute. `text` and `rel` are inserted as they are, so callers
// must pass finished HTML. An empty `rel` leaves the attribute out.
std::string pageLink(const SceneListing& listing, std::string_view query, int page, std::string_view text,
                     std::string_view rel)
{
    std::string link = "<a href=\"" + escapeHtml(sceneListAddress(listing.sort, query, page)) + "\"";
    if (!rel.empty())
        link += " rel=\"" + std::string(rel) + "\"";
    return link + ">" + std::string(text) + "</a>";
}

// First, previous, the pages around the current one, next, last.
std::string pager(const SceneListing& listing, std::string_view query, int page, int pageCount)
{
    std::string nav = "<nav class=\"pager\" aria-label=\"翻页 pages\">\n";
    // Expects `page` already clamped to 1..pageCount. The first page has nothing before it, so
    // both backward links are left out.
    if (page > 1) {
        nav += pageLink(listing, query, 1, "« 首页", "first") + "\n";
        nav += pageLink(listing, query, page - 1, "‹ 上一页", "prev") + "\n";
    }
    // Up to three pages on either side, cut off at the ends: page 5 of 20 shows 2 to 8, page 1 of
    // 2 shows 1 and 2.
    for (int shown = std::max(1, page - 3); shown <= std::min(pageCount, page + 3); ++shown) {
        if (shown == page)
            nav += "<b aria-current=\"page\">" + std::to_string(shown) + "</b>\n";
        else
            nav += pageLink(listing, query, shown, std::to_string(shown), "") + "\n";
    }
    if (page < pageCount) {
        nav += pageLink(listing, query, page + 1, "下一页 ›", "next") + "\n";
        nav += pageLink(listing, query, pageCount, "末页 »", "last") + "\n";
    }
    return nav + "</nav>\n";
}

// One list item for a level. Caption and author are inserted without escapeHtml here, so
// levelCaptionHtml and levelAuthorHtml have to return finished HTML.
std::string levelRow(const PublishedLevel& level)
{
    const std::string address = levelPageAddress(level.id);
    // The picture has an empty alt because the caption beside it already links to the same page.
    // Lazy loading keeps rows below the screen from fetching their pictures at once.
    return "<li><a class=\"thumb\" href=\"" + address + "\"><img src=\"" + levelPictureAddress(level.id) +
           "\" alt=\"\" loading=\"lazy\"></a>\n<div class=\"what\"><a href=\"" + address + "\"><b>" +
           levelCaptionHtml(level) + "</b></a><br><span class=\"meta\">作者 " + levelAuthorHtml(level) + " · " +
           dateText(level.uploaded) + "</span></div>\n<div class=\"figures\">难度 " + std::to_string(level.difficulty) +
           " · " + runSecondsText(level.frames) + " 秒<br>▶ " + std::to_string(level.plays) + " · ♥ " +
           std::to_string(level.likes) + " · <a href=\"" + levelFileAddress(level.id) + "\">下载</a></div></li>\n";
}

} // namespace

std::string sceneListPage(const SceneListing& listing)
{
    // An empty result may report 0 pages. Raising that to 1 keeps the bounds of the clamp below in
    // order and makes the count line read page 1 of 1.
    const int pageCount = std::max(1, listing.pageCount);
    const int page = std::clamp(listing.page, 1, pageCount);
    // The shortened query is the one used in the title, the form, the links and the count line, so
    // they all agree.
    const std::string query = cutToBytes(listing.query, SEARCH_TEXT_LIMIT);
    std::string out = pageStart("关卡列表", query, "关卡列表",
                                "网站上的全部关卡，每一关都能通关。 · Every level on the site, each one finishable.",
                                SECTION_LEVELS);

    // Submitting a GET form replaces the query string of its action, so method and type travel as
    // hidden fields. A new search starts at page 1, since the old page number may not exist in its
    // result.
    out += std::string("<form class=\"search\" method=\"get\" action=\"") + SCENE_LIST_PATH +
           "\" role=\"search\">\n<input type=\"hidden\" name=\"method\" value=\"listByType\">"
           "<input type=\"hidden\" name=\"type\" value=\"4\"><input type=\"hidden\" name=\"page\" value=\"1\">";
    // The default order is left out, just as sceneListAddress leaves it out of links.
    if (listing.sort != SORT_NEW)
        out += std::string("<input type=\"hidden\" name=\"sort\" value=\"") + sortWord(listing.sort) + "\">";
    out += "\n<label>关卡名 <span class=\"en\">Caption</span> <input type=\"search\" name=\"q\" maxlength=\"" +
           std::to_string(SEARCH_TEXT_LIMIT) + "\" value=\"" + escapeHtml(query) +
           "\"></label> <button type=\"submit\">搜索 <span class=\"en\">Search</span></button>\n</form>\n";

    out += "<p class=\"sorts\">排序 <span class=\"en\">Order</span>: ";
    // The current order is plain bold text; the others are links that keep the search but go back
    // to page 1.
    for (int sort = 0; sort < SORT_COUNT; ++sort) {
        if (sort == listing.sort)
            out += std::string("<b aria-current=\"true\">") + SORT_NAMES[sort] + "</b> ";
        else
            out += "<a href=\"" + escapeHtml(sceneListAddress(static_cast<LevelSort>(sort), query, 1)) + "\">" +
                   SORT_NAMES[sort] + "</a> ";
    }
    out += "</p>\n";

    out += "<p class=\"count\">";
    if (!query.empty())
        out += "搜索「" + escapeHtml(query) + "」：";
    out += "共 " + std::to_string(listing.total) + " 个关卡，第 " + std::to_string(page) + " / " +
           std::to_string(pageCount) + " 页 <span class=\"en\">" + std::to_string(listing.total) + " levels, page " +
           std::to_string(page) + " of " + std::to_string(pageCount) + "</span></p>\n";

    // An empty list means either a search without a match or a page without levels, and the
    // message tells the two apart by the query.
    if (listing.levels.empty()) {
        out += query.empty() ? "<p class=\"empty\">这一页没有关卡。 · No levels on this page.</p>\n"
                             : "<p class=\"empty\">没有找到关卡名里有这段文字的关卡。 · No caption holds that text.</p>\n";
    } else {
        out += "<ol class=\"rows\">\n";
        for (const PublishedLevel& level : listing.levels)
            out += levelRow(level);
        out += "</ol>\n";
    }
    // Gets the clamped page and page count, not the listing's own fields, so that its links stay
    // in range.
    out += pager(listing, query, page, pageCount);
    out += pageEnd();
    return out;
}

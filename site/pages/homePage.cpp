// The home page (/club/softIndex.htm, the launcher's first tab): the
// newest, most played and most liked levels.
#include "pageParts.h"

#include "screenLayout.h"

// Lays out the three lists and the total handed in, without asking the store. The page is kept and
// served to different clients, so nothing of one client may go into it.
std::string homePage(const HomeListings& listings)
{
    std::string page = pageStart("首页", "", "Brinko 关卡世界",
                                 "玩家做的关卡，每一关都证明过能通关。 · Levels made by players, each one proven finishable.",
                                 SECTION_HOME);
    // The total covers the whole site and not just the levels listed below: the caller gets it
    // with a query of page size 0. It is a number, so it goes in without escapeHtml.
    page += "<p class=\"intro\">本站共有 <b>" + std::to_string(listings.levelCount) +
            "</b> 个关卡。每个上传的关卡都先由游戏自己的关卡搜索从头玩到终点，能通关才会发布；在关卡页上可以看到那一次通关的路线。"
            "<br><span class=\"en\">" +
            std::to_string(listings.levelCount) +
            " levels. The game's own level search plays every upload from its start to the goal before it is "
            "published; each level's page shows that run.</span></p>\n";
    page += std::string("<p class=\"actions\"><a class=\"button\" href=\"") + escapeHtml(PAGE_SCENE_LIST) +
            "\">全部关卡 <span class=\"en\">All levels</span></a> <a class=\"button\" href=\"" +
            escapeHtml(PAGE_MAKE_SCENE) + "\">上传关卡 <span class=\"en\">Upload a level</span></a></p>\n";
    page += sectionHeading("最新关卡", "Newest");
    page += levelCards(listings.newest, "还没有关卡。 · No levels yet.");
    // Each of the three links opens the full list with the sort its own section was filled with:
    // SORT_NEW here, SORT_PLAYS and SORT_LIKES below.
    page += "<p class=\"more\"><a href=\"" + escapeHtml(sceneListAddress(SORT_NEW, "", 1)) + "\">更多 · more</a></p>\n";
    page += sectionHeading("玩得最多", "Most played");
    page += levelCards(listings.mostPlayed, "还没有关卡。 · No levels yet.");
    page += "<p class=\"more\"><a href=\"" + escapeHtml(sceneListAddress(SORT_PLAYS, "", 1)) + "\">更多 · more</a></p>\n";
    page += sectionHeading("最受喜欢", "Most liked");
    page += levelCards(listings.mostLiked, "还没有关卡。 · No levels yet.");
    page += "<p class=\"more\"><a href=\"" + escapeHtml(sceneListAddress(SORT_LIKES, "", 1)) + "\">更多 · more</a></p>\n";
    page += pageEnd();
    return page;
}

// The collections page (/club/softMobileGame.htm, the launcher's second
// tab): the game's own levels, the easiest and the hardest.
#include "pageParts.h"

// Joins the three lists in the order they arrive; choosing and sorting them is the caller's work.
// The result is kept and served to different clients, so nothing of one client may go into it.
std::string collectionsPage(const LevelCollections& collections)
{
    std::string page = pageStart("关卡合集", "", "关卡合集",
                                 "游戏自带的关卡、新手关和高手关。 · The game's own levels, gentle ones and hard ones.",
                                 SECTION_COLLECTIONS);
    page += sectionHeading("游戏自带", "Shipped with the game");
    // The eight is fixed text, not the size of collections.shipped.
    page += "<p>游戏自带的八关，一关比一关难。 <span class=\"en\">The eight levels that come with the game, each harder "
            "than the one before.</span></p>\n";
    page += levelCards(collections.shipped, "还没有关卡。 · No levels yet.");
    page += sectionHeading("新手入门", "Gentle starts");
    page += "<p>失误机会最少的关卡：难度是通关路线上按错一下就会受伤或掉落的帧数。 <span class=\"en\">The levels with the fewest "
            "slips: the difficulty counts the frames of the proven run where another control would cost the player."
            "</span></p>\n";
    page += levelCards(collections.easiest, "还没有关卡。 · No levels yet.");
    // Opens the whole list at page 1 with no search text, with the same sort as the easiest levels
    // above.
    page += "<p class=\"more\"><a href=\"" + escapeHtml(sceneListAddress(SORT_DIFFICULTY, "", 1)) +
            "\">按难度浏览全部 · all by difficulty</a></p>\n";
    page += sectionHeading("高手挑战", "For experts");
    page += levelCards(collections.hardest, "还没有关卡。 · No levels yet.");
    page += pageEnd();
    return page;
}

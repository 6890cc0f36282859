// The page of one level (/levels/ID): its proven run to watch over its
// picture, what is known of it, its file and a like.
#include "pageParts.h"
#include "runView.h"

// Builds the page top to bottom in one string. The caption is needed in two forms: pageStart gets
// the raw level.caption for the title, which it escapes itself, and the escaped form for the
// headline, which it writes unchanged.
std::string levelPage(const PublishedLevel& level, const std::vector<PathPoint>& run, std::string_view csrf)
{
    // Already escaped, so it goes into the headline and the table as it stands; escaping it again
    // would show entity text to the reader.
    const std::string caption = levelCaptionHtml(level);
    const std::string frames = std::to_string(level.frames);
    const std::string seconds = runSecondsText(level.frames);
    const RunView view = runView(level, run);
    // SECTION_NONE matches no row of the navigation, so no link is marked as the current page.
    std::string page = pageStart("关卡", level.caption, caption,
                                 "作者 " + levelAuthorHtml(level) + " · " + dateText(level.uploaded) + " · 关卡 " +
                                     std::to_string(level.id),
                                 SECTION_NONE);
    // Only saves reallocations: the 8192 is an allowance for the text around the two views, and a
    // low estimate does no harm.
    page.reserve(page.size() + view.camera.size() + view.strip.size() + 8192);
    page += sectionHeading("观看通关", "Watch the proven run");
    // The stage and side blocks opened here stay open across the facts table and the buttons; the
    // three closing tags after the like form end actions, side and stage in that order.
    page += "<div class=\"stage\">\n" + view.camera + "<div class=\"side\">\n";
    page += "<table class=\"facts\">\n<tr><th>关卡名 Caption</th><td>" + caption + "</td></tr>\n<tr><th>作者 Author</th><td>" +
            levelAuthorHtml(level) + "</td></tr>\n<tr><th>上传 Uploaded</th><td>" + dateText(level.uploaded) +
            "</td></tr>\n<tr><th>难度 Difficulty</th><td>" + std::to_string(level.difficulty) +
            " <span class=\"en\">失误帧 slip frames</span></td></tr>\n<tr><th>通关用时 Proven run</th><td>" + frames +
            " 帧 frames · " + seconds + " 秒 s</td></tr>\n<tr><th>玩过 Plays</th><td>" + std::to_string(level.plays) +
            "</td></tr>\n<tr><th>喜欢 Likes</th><td>" + std::to_string(level.likes) + "</td></tr>\n</table>\n";
    // The like changes something on the site, so it is a POST form carrying the token, while the
    // download is a plain link. A token over TOKEN_SHOWN_LIMIT characters would be cut and get
    // "…", and so come back different from the one handed out.
    page += "<div class=\"actions\">\n<a class=\"button\" href=\"" + levelFileAddress(level.id) +
            "\" download>下载关卡 <span class=\"en\">Download</span></a>\n<form class=\"like\" method=\"post\" action=\"" +
            levelLikeAddress(level.id) + "\"><input type=\"hidden\" name=\"" + CSRF_FIELD + "\" value=\"" +
            shownText(csrf, TOKEN_SHOWN_LIMIT) + "\"><button type=\"submit\">♥ 喜欢 <span class=\"en\">Like</span> (" +
            std::to_string(level.likes) + ")</button></form>\n</div>\n</div>\n</div>\n";
    page += view.strip;
    page += "<p>关卡搜索用 " + frames + " 帧（" + seconds +
            " 秒）从起点跑到了终点。跟着主角走的画面有游戏画面那么宽；长条是整个关卡和路线。难度是通关路线上按错一下就会受伤或掉落的帧数。"
            "<br><span class=\"en\">The level search ran from the start to the goal in " + frames + " frames (" + seconds +
            " s). The view as wide as the game's follows the hero; the strip is the whole level and the path. The difficulty "
            "counts the frames of the run where another control would cost the player.</span></p>\n";
    page += "<p>在启动器的页面里点「下载关卡」，关卡就放进「我的关卡」并选好了；在别处下载的 <code>.peboMap</code> "
            "文件拖到启动器上，或在文件管理器里双击它。"
            "<br><span class=\"en\">Download the level from a page inside the launcher and it goes into 我的关卡 (my "
            "levels), chosen; a <code>.peboMap</code> file downloaded elsewhere can be dropped on the launcher or "
            "opened from the file manager.</span></p>\n";
    page += pageEnd();
    return page;
}

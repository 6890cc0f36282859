// The page of a failed request.
#include "pageParts.h"

namespace {

struct StatusText {
    int status;
    const char* chinese;
    const char* english;
};

const StatusText STATUS_TEXTS[] = {
    {400, "请求有误", "The request was not understood."},
    {403, "不允许这样做", "That is not allowed."},
    {404, "找不到这一页", "There is no such page or level."},
    {405, "不支持这种请求", "That method is not supported here."},
    {408, "请求太慢了", "The request took too long."},
    {413, "发来的内容太大", "What was sent is too large."},
    {429, "请求太频繁，请稍后再试", "Too many requests; try again later."},
    {500, "网站出错了", "Something went wrong on the site."},
    {503, "网站正忙，请稍后再试", "The site is busy; try again later."},
};

} // namespace

// Builds only the body: the status of the response is set apart from it, so callers give the same
// number twice, as in pageResponse(404, errorPage(404)).
std::string errorPage(int status)
{
    // These words stay when no row matches, as for 418, so a status without a row still gets a
    // full page.
    const char* chinese = "出错了";
    const char* english = "Something went wrong.";
    // The loop runs to the end, so if two rows had one status, the later would win.
    for (const StatusText& text : STATUS_TEXTS)
        if (text.status == status) {
            chinese = text.chinese;
            english = text.english;
        }
    // Kept in a variable because pageStart is given a pointer into it.
    const std::string code = std::to_string(status);
    std::string page = pageStart(code.c_str(), "", std::string(chinese) + " <small>" + code + "</small>", english,
                                 SECTION_NONE);
    page += std::string("<p>回到 <a href=\"") + PAGE_HOME + "\">首页</a> 或 <a href=\"" + escapeHtml(PAGE_SCENE_LIST) +
            "\">关卡列表</a>。 <span class=\"en\">Back to the home page or the level list.</span></p>\n";
    page += pageEnd();
    return page;
}

// The make-scene page (/club/makeScene.asp?type=1): how to make a level with
// the editor, what the site checks, the upload form, and above it what
// became of the last upload.
#include "pageParts.h"

namespace {

// One row of the table that turns a cause into words. Both texts finish a sentence begun in
// refusalText, so they start with the verb and carry no full stop.
struct CauseText {
    const char* word; // the search's cause, as the API names it
    const char* chinese;
    const char* english;
};

// "unreadable" has no row because refusalText answers it first: a file that was not read has no
// column to report.
const CauseText CAUSES[] = {
    {"pit", "掉进了坑里", "fell into a pit"},
    {"enemy", "被敌人碰到了", "was hurt by an enemy"},
    {"wall", "再也过不去了（像被墙挡住）", "could get no further (a wall)"},
    {"time", "到时间限额还没走到终点", "had not reached the goal when the time ran out"},
};

// Returns HTML that outcomeBox puts inside a paragraph. The cause is only compared, not written
// out, so the result is made of the site's own words and a number and needs no escaping.
std::string refusalText(const UploadOutcome& outcome)
{
    if (outcome.cause == "unreadable")
        return "游戏读不懂这个文件：它不是关卡文件，或者格式有误。<br><span class=\"en\">The game cannot read this file: "
               "it is not a level, or it is malformed.</span>";
    // Compares the text, not the pointers, since outcome.cause is a std::string. With cause "pit"
    // and column 37 the English half reads "its furthest attempt reached column 37 and fell into a
    // pit."
    for (const CauseText& cause : CAUSES)
        if (outcome.cause == cause.word) {
            const std::string column = std::to_string(outcome.column);
            return std::string("关卡搜索没能通关：最远走到第 ") + column + " 列，在那里" + cause.chinese +
                   "。<br><span class=\"en\">The level search could not finish it: its furthest attempt reached column " +
                   column + " and " + cause.english + ".</span>";
        }
    // Reached for an empty cause or a word without a row, so a cause added elsewhere still gives a
    // sensible sentence, though without its column.
    return "没能证明这个关卡可以通关。<br><span class=\"en\">The level could not be proven finishable.</span>";
}

// Gives one complete section, or an empty string when there is nothing to tell. At most one box is
// made for a page, so the id "outcome" they share stays unique there.
std::string outcomeBox(const UploadOutcome& outcome)
{
    // Used by the two states that ask the client to wait; the others leave it alone.
    const std::string retry = std::to_string(outcome.retryAfterSeconds);
    // There is no default label, which lets GCC and Clang warn when an UploadState is added
    // without a case; a value that matches none falls through to the empty string at the end.
    switch (outcome.state) {
    case UPLOAD_NONE:
        return "";
    // The braces are needed: the case initialises a local string, and C++ does not let the later
    // case labels jump past that.
    case UPLOAD_ACCEPTED: {
        const std::string page = levelPageAddress(outcome.id);
        // The token appears three times, once alone and once in each command, and has to be whole
        // in all of them, so TOKEN_SHOWN_LIMIT must not be below the length of a real token. In
        // the commands, --data-binary sends the file byte for byte, where curl's plain --data
        // would drop line breaks. The words 网站地址 stand where the reader puts the site's address.
        return "<section class=\"outcome good\" id=\"outcome\">\n<h3>关卡已发布！ <span class=\"en\">Published!</span></h3>\n"
               "<p>关卡编号 <b>" + std::to_string(outcome.id) + "</b>：<a href=\"" + page + "\">" + page +
               "</a></p>\n<p>这是你的密钥，只显示这一次，请保存好。用它可以替换或删除这个关卡。<br><span class=\"en\">Your "
               "secret token, shown this once: keep it. It replaces or deletes the level.</span></p>\n"
               "<p><code class=\"token\">" + shownText(outcome.token, TOKEN_SHOWN_LIMIT) + "</code></p>\n"
               "<pre>curl -X PUT -H 'Authorization: Bearer " + shownText(outcome.token, TOKEN_SHOWN_LIMIT) +
               "' --data-binary @我的关卡.peboMap 网站地址/api/levels/" + std::to_string(outcome.id) + "\n"
               "curl -X DELETE -H 'Authorization: Bearer " + shownText(outcome.token, TOKEN_SHOWN_LIMIT) + "' 网站地址/api/levels/" +
               std::to_string(outcome.id) + "</pre>\n</section>\n";
    }
    case UPLOAD_REFUSED:
        return "<section class=\"outcome bad\" id=\"outcome\">\n<h3>关卡没有发布 <span class=\"en\">Not published</span></h3>\n"
               "<p>" + refusalText(outcome) + "</p>\n<p>在编辑器里按 <kbd>F6</kbd>（检查能否通关）可以看到同样的结果和路线。"
               "<br><span class=\"en\">Press F6 in the editor to see the same result and path.</span></p>\n</section>\n";
    // Unlike the accepted box this one shows no token, only the link to the level that holds the
    // same bytes.
    case UPLOAD_ALREADY_THERE: {
        const std::string page = levelPageAddress(outcome.id);
        return "<section class=\"outcome bad\" id=\"outcome\">\n<h3>这个关卡已经在网站上了 <span class=\"en\">Already on "
               "the site</span></h3>\n<p>一模一样的文件已经发布过：<a href=\"" + page + "\">" + page +
               "</a><br><span class=\"en\">The very same file is published there.</span></p>\n</section>\n";
    }
    // Uses no field of the outcome: neither an id nor a waiting time belongs to this state.
    case UPLOAD_TOO_LARGE:
        return "<section class=\"outcome bad\" id=\"outcome\">\n<h3>文件太大 <span class=\"en\">Too large</span></h3>\n"
               "<p>这不像是一个关卡文件，关卡文件只有几 KB。 <span class=\"en\">A level file is a few kilobytes; this is "
               "not one.</span></p>\n</section>\n";
    // This limit is the client's own, while UPLOAD_BUSY below is about the whole site's proof
    // queue; both take their waiting time from retryAfterSeconds.
    case UPLOAD_TOO_MANY:
        return "<section class=\"outcome bad\" id=\"outcome\">\n<h3>上传太频繁 <span class=\"en\">Too many uploads</span></h3>\n"
               "<p>请 " + retry + " 秒后再试。 <span class=\"en\">Try again in " + retry +
               " seconds.</span></p>\n</section>\n";
    case UPLOAD_BUSY:
        return "<section class=\"outcome bad\" id=\"outcome\">\n<h3>网站正忙 <span class=\"en\">The site is busy</span></h3>\n"
               "<p>正在检查的关卡太多，请 " + retry + " 秒后再试。 <span class=\"en\">Too many levels are being proven; try "
               "again in " + retry + " seconds.</span></p>\n</section>\n";
    // One text names both a missing file and an expired form, because the state does not say which
    // of them happened.
    case UPLOAD_BAD_FORM:
        return "<section class=\"outcome bad\" id=\"outcome\">\n<h3>表单有误 <span class=\"en\">The form was not "
               "right</span></h3>\n<p>没有收到关卡文件，或者表单已过期。请选择文件后从这一页重新上传。<br><span class=\"en\">No "
               "level file came, or the form had expired. Choose the file and send it again from this page.</span></p>\n"
               "</section>\n";
    }
    return "";
}

} // namespace

// The same function serves the plain GET and the answer to an upload: with UPLOAD_NONE the box is
// empty and the page starts at the form.
std::string makeScenePage(const UploadOutcome& outcome, std::string_view csrf)
{
    std::string page = pageStart("制作关卡", "", "自己制作关卡",
                                 "用关卡编辑器做一关，证明能通关，分享给大家。 · Make a level in the editor, prove it, share it.",
                                 SECTION_MAKE);
    page += outcomeBox(outcome);

    page += sectionHeading("上传关卡", "Upload a level");
    // The multipart encoding is essential, as a browser would otherwise send the file's name
    // without its bytes. The field names come from the constants in pages.h, so that the form and
    // whoever reads it can agree. The required, accept and maxlength attributes guide only the
    // browser; a request may still come without a file, which is a case of UPLOAD_BAD_FORM.
    page += std::string("<form class=\"upload\" method=\"post\" action=\"") + escapeHtml(MAKE_SCENE_FORM_TARGET) +
            "\" enctype=\"multipart/form-data\">\n<input type=\"hidden\" name=\"" + CSRF_FIELD + "\" value=\"" +
            shownText(csrf, TOKEN_SHOWN_LIMIT) + "\">\n<p><label>关卡文件 <span class=\"en\">Level file</span> (.peboMap)<br>"
            "<input type=\"file\" name=\"" + UPLOAD_FILE_FIELD + "\" accept=\".peboMap\" required></label></p>\n"
            "<p><label>作者 <span class=\"en\">Author</span><br><input type=\"text\" name=\"" + UPLOAD_AUTHOR_FIELD +
            "\" maxlength=\"40\" placeholder=\"你的名字 · your name\"></label></p>\n"
            "<p><button type=\"submit\">上传并检查 <span class=\"en\">Upload and prove</span></button></p>\n</form>\n"
            "<p>上传后，网站用游戏自己的读取程序打开关卡，再用关卡搜索从起点玩到终点；能通关才会发布，否则会告诉你停在第几列、为什么。"
            "发布后你会得到一个只显示一次的密钥，用来替换或删除这个关卡。<br><span class=\"en\">The site opens the level "
            "with the game's own reader and plays it from start to goal with the level search; it is published only when "
            "the search finishes it, and otherwise you are told the column and the cause. A published level comes with a "
            "secret token, shown once, that replaces or deletes it.</span></p>\n";

    page += sectionHeading("用关卡编辑器制作", "Making a level in the editor");
    // The steps follow the order of work: draw, play, check, save or export, upload. Menu words
    // and keys are plain text here, tied to nothing in the code, so a change in the editor has to
    // be repeated in both languages.
    page += "<ol class=\"steps\">\n"
            "<li>在启动器里点「关卡编辑器」，或者运行 <code>brinko-editor</code>。菜单「文件」→「新建关卡」开始一个新关卡。"
            "<br><span class=\"en\">Press \"关卡编辑器\" in the launcher, or run <code>brinko-editor</code>. "
            "File (文件) → New level (新建关卡).</span></li>\n"
            "<li>在左边的画板（菜单「画板」）里选方块、水管或敌人，左键画，右键擦；Shift 拖动画一整块。在地图上方的框里写关卡名。"
            "<br><span class=\"en\">Pick a block, pipe or enemy in the palette (menu 画板); the left button paints, the "
            "right one erases, Shift-drag fills a rectangle. Type the caption above the map.</span></li>\n"
            "<li>按 <kbd>F5</kbd>（「试玩」）自己玩一遍，<kbd>Shift</kbd>+<kbd>F5</kbd>（「从这里试玩」）从眼前这段开始玩。"
            "<br><span class=\"en\">F5 (试玩) plays the level, Shift+F5 (从这里试玩) from the part in view.</span></li>\n"
            "<li>按 <kbd>F6</kbd>（「检查能否通关」）：关卡搜索会找一条通关路线并画在地图上。网站做的是同样的检查。"
            "<br><span class=\"en\">F6 (检查能否通关) runs the level search and draws its run on the map: the site "
            "checks the same way.</span></li>\n"
            "<li>「保存」（<kbd>Ctrl</kbd>+<kbd>S</kbd>）存进「我的关卡」，或用「导出关卡...」（<kbd>Ctrl</kbd>+<kbd>E</kbd>）"
            "写到一个文件夹，然后在上面的表单里上传 <code>.peboMap</code> 文件。<br><span class=\"en\">Save (保存, Ctrl+S) "
            "keeps it in your levels; Export level (导出关卡..., Ctrl+E) writes it to a folder. Then upload the "
            "<code>.peboMap</code> file with the form above.</span></li>\n</ol>\n";

    page += sectionHeading("什么样的关卡能发布", "What gets published");
    // The rows explain the same five causes that refusalText handles. A new cause needs a row here
    // as well as one in CAUSES.
    page += "<table>\n<tr><th>结果 Result</th><th>意思 Meaning</th></tr>\n"
            "<tr><td>读不懂 unreadable</td><td>不是游戏能读的关卡文件 · not a level the game reads</td></tr>\n"
            "<tr><td>坑 pit</td><td>最远的尝试掉进了坑里 · the furthest attempt fell into a pit</td></tr>\n"
            "<tr><td>敌人 enemy</td><td>最远的尝试被敌人碰到 · the furthest attempt was hurt by an enemy</td></tr>\n"
            "<tr><td>墙 wall</td><td>再也过不去 · it could get no further</td></tr>\n"
            "<tr><td>时间 time</td><td>检查的时间用完了 · the proof ran out of time</td></tr>\n</table>\n";
    page += pageEnd();
    return page;
}

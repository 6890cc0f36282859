// The site's pages: untrusted text (captions, authors, search text, tokens,
// the keeper's file names) never makes markup of its own, the scene list's
// paging and its addresses, the forms' fields, and the addresses the game
// and the launcher open on every page.
#include "pageMarkup.h"
#include "frameTime.h"
#include "pages.h"
#include "runView.h"
#include "screenLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// One text put into every untrusted place of every page.
struct HostileText {
    const char* name;
    // A std::string rather than a pointer, because one row has a NUL in the middle and must keep
    // what follows it; the s suffix on that literal does the same.
    std::string text;
};

// The rows try different ways out of a text: a new tag, a quote that ends an attribute, an end tag
// for title or textarea, a comment, bytes that do not decode, and sheer length. A new row is tried
// on all the pages of everyPage without further change.
const std::vector<HostileText> HOSTILE_TEXTS = {
    {"script", "<script>window.pwned=1</script>"},
    {"image with handler", "<img src=x onerror=\"document.title='pwned'\">"},
    {"double quote leaves the attribute", "\" autofocus onfocus=\"alert(1)"},
    {"single quote leaves the attribute", "' onmouseover='alert(1)"},
    {"ends the title", "</title><script>alert(1)</script>"},
    {"ends the textarea and the page", "</textarea></main></body><h1>x</h1>"},
    {"NUL in the middle", "a\0<b>bold</b>"s},
    {"bytes that are not UTF-8", "\xff\xfe<\xc0\xaf\xed\xa0\x80>"},
    {"GBK bytes", "\xce\xd2\xb5\xc4<i>"},
    {"an entity already", "&lt;script&gt; &amp;"},
    {"comment", "<!-- --><svg onload=alert(1)>"},
    {"very long", std::string(100000, '<') + "<script>alert(1)</script>"},
};

// The numbers are fixed, so two pages built from different texts differ by those texts alone. That
// is what lets the shapes be compared.
PublishedLevel levelWith(const std::string& text, int64_t id)
{
    PublishedLevel level;
    level.id = id;
    level.caption = text;
    level.author = text;
    level.uploaded = 1797465600; // 2026-12-17
    level.frames = 1000;
    level.difficulty = 12;
    level.plays = 3;
    level.likes = 2;
    return level;
}

// Every page, with `text` in each place that shows outside text.
std::vector<std::pair<std::string, std::string>> everyPage(const std::string& text)
{
    // The number of levels, the run and the order of the result must not depend on the text:
    // HostileTextsMakeNoMarkup pairs pages by their place in the list.
    const std::vector<PublishedLevel> levels = {levelWith(text, 7), levelWith(text, 8)};
    HomeListings home{levels, levels, levels, 2};
    LevelCollections collections{levels, levels, levels};
    SceneListing listing{levels, SORT_LIKES, text, 2, 3, 41};
    UploadOutcome accepted;
    accepted.state = UPLOAD_ACCEPTED;
    accepted.id = 9;
    accepted.token = text;
    UploadOutcome refused;
    refused.state = UPLOAD_REFUSED;
    refused.cause = text;
    std::vector<PathPoint> run = {{90, 384}, {94, 380}, {98, 376}};
    return {
        {"home", homePage(home)},
        {"collections", collectionsPage(collections)},
        {"music", musicPage()},
        {"scene list", sceneListPage(listing)},
        {"make scene, accepted", makeScenePage(accepted, text)},
        {"make scene, refused", makeScenePage(refused, text)},
        {"download", downloadPage({{text, text, 1234, text}})},
        {"level", levelPage(levels[0], run, text)},
        {"error", errorPage(404)},
    };
}

// The tags with their attribute names (not values): what markup a page is made of.
std::vector<std::string> shapeOf(const std::string& html)
{
    // Gives one line for each tag, such as "a href". Values are left out because they may rightly
    // carry the text; a new tag or attribute changes the lines.
    std::vector<std::string> shape;
    for (const MarkupTag& tag : markupTags(html)) {
        std::string line = tag.name;
        // For an attribute without a value find gives npos, and substr then keeps the whole name.
        for (const std::string& attribute : tag.attributes)
            line += " " + attribute.substr(0, attribute.find('='));
        shape.push_back(line);
    }
    return shape;
}

bool isUtf8(const std::string& text)
{
    for (size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        // The first byte tells the length. 0x80 to 0xC1 give 0, as they are continuation bytes or
        // the start of an overlong form. "\xe4\xb8" asks for 3 bytes, has 2, and fails on the next
        // line.
        const size_t length = c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC2 ? 2 : 0;
        if (length == 0 || at + length > text.size())
            return false;
        for (size_t i = 1; i < length; ++i)
            if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
                return false;
        at += length;
    }
    return true;
}

TEST(SitePages, HostileTextsMakeNoMarkup)
{
    // The reference is built once; each page of a hostile text is held against the page at the
    // same index here.
    const auto plainPages = everyPage("plain text");
    for (const HostileText& hostile : HOSTILE_TEXTS) {
        const auto pages = everyPage(hostile.text);
        for (size_t i = 0; i < pages.size(); ++i) {
            const std::string& html = pages[i].second;
            SCOPED_TRACE(hostile.name + " on the "s + pages[i].first + " page");
            // A "<b>" that came through as markup would add the lines "b" and "/b"; properly
            // escaped text adds none.
            EXPECT_EQ(shapeOf(html), shapeOf(plainPages[i].second));
            EXPECT_EQ(html.find('\0'), std::string::npos);
            EXPECT_TRUE(isUtf8(html));
            // Long texts are cut, so a page stays about the size of a plain one.
            EXPECT_LT(html.size(), plainPages[i].second.size() + 20000);
        }
    }
}

TEST(SitePages, MarkupInACaptionIsShownAsText)
{
    const std::string page = levelPage(levelWith("<b>x</b> & \"y\"", 3), {}, "token");
    EXPECT_NE(page.find("&lt;b&gt;x&lt;/b&gt; &amp; &quot;y&quot;"), std::string::npos);
}

TEST(SitePages, AttributeValuesComeBackAsGiven)
{
    // The form's token and the search text keep their exact text as values,
    // quotes and all, once the browser reads the attribute.
    const std::string text = "a\"b'c<d>&e 中文";
    // The page escapes the text and the tag reader turns it back, so equality shows that nothing
    // was lost on the way. The list also says that this token is the form's one input with a
    // value.
    EXPECT_EQ(attributeValues(makeScenePage({}, text), "input", "value"), std::vector<std::string>{text});
    SceneListing listing;
    listing.query = text;
    // The values come in the order of the page. The ones before the text repeat the listByType and
    // 4 that sceneListAddress writes, so a search sent by the form names the same listing.
    EXPECT_EQ(attributeValues(sceneListPage(listing), "input", "value"),
              (std::vector<std::string>{"listByType", "4", "1", text}));
}

TEST(SitePages, EscapeHtml)
{
    // Tab and newline stay, other control characters vanish, and a byte that fits no valid
    // character becomes U+FFFD (EF BF BD). Each such byte gets its own: the three bytes of a
    // surrogate give three of them.
    const struct {
        std::string in, out;
    } cases[] = {
        {"<a href='x'>&\"", "&lt;a href=&#39;x&#39;&gt;&amp;&quot;"},
        {"tab\tline\nkept", "tab\tline\nkept"},
        {"nul\0bell\a del\x7f cr\r gone"s, "nulbell del cr gone"},
        {"中文 ü 😀", "中文 ü 😀"},
        {"\xff", "\xEF\xBF\xBD"},
        {"\xc0\xaf", "\xEF\xBF\xBD\xEF\xBF\xBD"},               // an overlong "/"
        {"\xed\xa0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // a surrogate
        {"\xe4\xb8", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // a character cut short
        {"\xf4\x90\x80\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"}, // past U+10FFFF
    };
    for (const auto& c : cases)
        EXPECT_EQ(escapeHtml(c.in), c.out) << c.in;
}

TEST(SitePages, SceneListAddresses)
{
    // The first sort, no search and page 1 give the short address. Otherwise method, type and page
    // are written, with sort left out for SORT_NEW and q for an empty search. The search is
    // escaped byte by byte: a raw "&" would start another parameter, so it becomes %26, and 中
    // becomes its three bytes.
    const struct {
        LevelSort sort;
        std::string query;
        int page;
        std::string address;
    } cases[] = {
        {SORT_NEW, "", 1, PAGE_SCENE_LIST},
        {SORT_PLAYS, "", 3, "/scene/sceneC.asp?method=listByType&type=4&page=3&sort=plays"},
        {SORT_DIFFICULTY, "a&b=c #d", 2, "/scene/sceneC.asp?method=listByType&type=4&page=2&sort=difficulty&q=a%26b%3Dc%20%23d"},
        {SORT_NEW, "中+/?%\"'", 1, "/scene/sceneC.asp?method=listByType&type=4&page=1&q=%E4%B8%AD%2B%2F%3F%25%22%27"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sceneListAddress(c.sort, c.query, c.page), c.address);
    // Each sort's word must lead back to the same sort. The loop counts from 0 to SORT_COUNT, so a
    // sort added before SORT_COUNT is covered by itself.
    for (int sort = 0; sort < SORT_COUNT; ++sort)
        EXPECT_EQ(parseSort(sortWord(static_cast<LevelSort>(sort))), sort);
    // An unknown word falls back to SORT_NEW, so what comes out is a value of the enum and not the
    // visitor's text.
    EXPECT_EQ(parseSort("plays; DROP TABLE levels"), SORT_NEW);
    EXPECT_EQ(parseSort(""), SORT_NEW);
}

TEST(SitePages, ClampPage)
{
    // Only a text made of digits is a number here: a sign, a blank or a letter gives page 1. A
    // number too large for int is still held to the last page, and a page count of 0 or less
    // leaves page 1.
    const struct {
        const char* text;
        int pageCount;
        int page;
    } cases[] = {
        {"", 5, 1},     {"1", 5, 1},    {"3", 5, 3},       {"5", 5, 5},      {"6", 5, 5},
        {"0", 5, 1},    {"-2", 5, 1},   {"+2", 5, 1},      {" 2", 5, 1},     {"2abc", 5, 1},
        {"003", 5, 3},  {"3", 0, 1},    {"3", -4, 1},      {"99999999999999999999999", 5, 5},
        {"2147483648", 2147483647, 2147483647},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clampPage(c.text, c.pageCount), c.page) << '"' << c.text << "\" of " << c.pageCount;
}

// The links of the scene list's pager, by their rel or their text.
std::vector<std::string> pagerLinks(const std::string& html)
{
    // Cutting out the pager keeps the page's other links away from the comparison. The nav has to
    // be there even when it holds no links, since substr throws if start is npos.
    const size_t start = html.find("<nav class=\"pager\"");
    const size_t end = html.find("</nav>", start);
    return attributeValues(std::string_view(html).substr(start, end - start), "a", "href");
}

TEST(SitePages, PagerLinksKeepSortAndSearch)
{
    SceneListing listing;
    listing.sort = SORT_PLAYS;
    listing.query = "云 &";
    listing.pageCount = 9;
    const auto address = [&](int page) { return sceneListAddress(SORT_PLAYS, "云 &", page); };

    listing.page = 5;
    // On page 5 of 9 come first and previous (1, 4), up to three pages on either side (2, 3, 4 and
    // 6, 7, 8), then next and last (6, 9). The neighbours therefore appear twice, and page 5
    // itself is no link.
    EXPECT_EQ(pagerLinks(sceneListPage(listing)),
              (std::vector<std::string>{address(1), address(4), address(2), address(3), address(4), address(6), address(7),
                                        address(8), address(6), address(9)}));
    listing.page = 1;
    // On the first page there is nothing before it, so first and previous are missing and the list
    // starts with the numbers.
    EXPECT_EQ(pagerLinks(sceneListPage(listing)),
              (std::vector<std::string>{address(2), address(3), address(4), address(2), address(9)}));
    // A page past the end (or below 1) is shown as the last (the first).
    listing.page = 50;
    // 50 is held to 9, so previous is 8 and neither next nor last is offered.
    EXPECT_EQ(pagerLinks(sceneListPage(listing)),
              (std::vector<std::string>{address(1), address(8), address(6), address(7), address(8)}));
    listing.page = -3;
    // With no pages at all the pager stays empty, whatever page was asked for.
    listing.pageCount = 0;
    EXPECT_EQ(pagerLinks(sceneListPage(listing)), std::vector<std::string>{});
}

TEST(SitePages, EveryPageLinksTheAddressesTheGameOpens)
{
    std::vector<std::string> wanted = {PAGE_SCENE_LIST, PAGE_MAKE_SCENE, PAGE_DOWNLOAD};
    // The game's own table is used, so an address added there is demanded of all these pages at
    // once.
    wanted.insert(wanted.end(), std::begin(ONLINE_PAGES), std::end(ONLINE_PAGES));
    for (const auto& [name, html] : everyPage("x")) {
        const std::vector<std::string> links = attributeValues(html, "a", "href");
        for (const std::string& address : wanted)
            EXPECT_NE(std::find(links.begin(), links.end(), address), links.end()) << name << " lacks " << address;
        // The whole list is compared, so a further link element on a page fails here.
        EXPECT_EQ(attributeValues(html, "link", "href"), (std::vector<std::string>{SITE_STYLE_ADDRESS, SITE_ICON_ADDRESS}))
            << name;
        EXPECT_EQ(html.find("<script"), std::string::npos) << name;
        EXPECT_EQ(html.find("style=\""), std::string::npos) << name << ": the policy forbids inline style";
    }
}

TEST(SitePages, FormsCarryTheirFields)
{
    const std::string make = makeScenePage({}, "TOKEN1");
    EXPECT_EQ(attributeValues(make, "form", "action"), std::vector<std::string>{MAKE_SCENE_FORM_TARGET});
    EXPECT_EQ(attributeValues(make, "form", "method"), std::vector<std::string>{"post"});
    EXPECT_EQ(attributeValues(make, "form", "enctype"), std::vector<std::string>{"multipart/form-data"});
    // The exact list in page order: a field added to the form has to be added here as well.
    EXPECT_EQ(attributeValues(make, "input", "name"),
              (std::vector<std::string>{CSRF_FIELD, UPLOAD_FILE_FIELD, UPLOAD_AUTHOR_FIELD}));
    // The token is the one value filled in beforehand; the file and the author inputs carry no
    // value attribute.
    EXPECT_EQ(attributeValues(make, "input", "value"), std::vector<std::string>{"TOKEN1"});

    const std::string level = levelPage(levelWith("c", 42), {}, "TOKEN2");
    // The id 42 must show up in the address for liking, for the file and for the picture, so a
    // mix-up of levels would be seen.
    EXPECT_EQ(attributeValues(level, "form", "action"), std::vector<std::string>{"/api/levels/42/like"});
    EXPECT_EQ(attributeValues(level, "form", "method"), std::vector<std::string>{"post"});
    EXPECT_EQ(attributeValues(level, "input", "name"), std::vector<std::string>{CSRF_FIELD});
    EXPECT_EQ(attributeValues(level, "input", "value"), std::vector<std::string>{"TOKEN2"});
    const auto links = attributeValues(level, "a", "href");
    EXPECT_NE(std::find(links.begin(), links.end(), "/api/levels/42/file"), links.end());
    EXPECT_EQ(attributeValues(level, "image", "href"), std::vector<std::string>{"/api/levels/42/picture.png"});
}

TEST(SitePages, UploadOutcomesSayWhatHappened)
{
    UploadOutcome outcome;
    // A fresh outcome means nothing was sent yet, so the page has no outcome box.
    EXPECT_EQ(makeScenePage(outcome, "t").find("id=\"outcome\""), std::string::npos);

    // Each cause of a refusal gets its own words, with the column.
    std::vector<std::string> shown;
    // "other" stands for a cause the page has no special words for; it still needs a box that
    // reads unlike the rest.
    for (const char* cause : {"unreadable", "pit", "enemy", "wall", "time", "other"}) {
        outcome.state = UPLOAD_REFUSED;
        outcome.cause = cause;
        outcome.column = 57;
        const std::string page = makeScenePage(outcome, "t");
        const size_t start = page.find("id=\"outcome\"");
        ASSERT_NE(start, std::string::npos) << cause;
        // Only the box is kept, up to its section's end. The start is asserted first because the
        // cut depends on it.
        const std::string box = page.substr(start, page.find("</section>", start) - start);
        // The column is demanded for the causes that lie at a place in the level; "unreadable" and
        // "other" are not held to it.
        if (outcome.cause == "pit" || outcome.cause == "wall" || outcome.cause == "enemy" || outcome.cause == "time") {
            EXPECT_NE(box.find("第 57 列"), std::string::npos) << cause;
        }
        // The column is 57 for all causes, so two boxes can differ only by their words.
        EXPECT_EQ(std::find(shown.begin(), shown.end(), box), shown.end()) << cause << " reads like another cause";
        shown.push_back(box);
    }

    // Starting from a fresh outcome keeps the cause and column of the last refusal out of this
    // page.
    outcome = {};
    outcome.state = UPLOAD_ACCEPTED;
    outcome.id = 31;
    outcome.token = "s3cr3t";
    const std::string accepted = makeScenePage(outcome, "t");
    EXPECT_NE(accepted.find("<code class=\"token\">s3cr3t</code>"), std::string::npos);
    const auto links = attributeValues(accepted, "a", "href");
    EXPECT_NE(std::find(links.begin(), links.end(), "/levels/31"), links.end());

    outcome = {};
    outcome.state = UPLOAD_ALREADY_THERE;
    outcome.id = 12;
    const auto there = attributeValues(makeScenePage(outcome, "t"), "a", "href");
    EXPECT_NE(std::find(there.begin(), there.end(), "/levels/12"), there.end());
}

// Every animation of a run's page: evenly spaced values (no keyTimes), each
// stretch a whole number of frames, the hero where the run was at each
// stretch's start, at the goal within one stretch of the run's end, and held
// there for the pause.
TEST(SitePages, RunViewAnimationsFollowTheRunFrameByFrame)
{
    // "1,2;3,4" gives two parts. The loop runs while at equals the size as well, so a ";" at the
    // end yields an empty last part and spoils the count instead of passing unnoticed.
    const auto splitList = [](const std::string& list) {
        std::vector<std::string> parts;
        for (size_t at = 0; at <= list.size();) {
            const size_t end = std::min(list.find(';', at), list.size());
            parts.push_back(list.substr(at, end - at));
            at = end + 1;
        }
        return parts;
    };
    // The lengths run from a single frame to far more frames than the page may hold points, with
    // close neighbours around 600 to catch rounding at a boundary.
    for (const int frames : {1, 2, 3, 599, 600, 601, 700, 6000, 100000}) {
        std::vector<PathPoint> run;
        for (int frame = 0; frame < frames; ++frame)
            run.push_back({90 + frame % 3000, 384 - frame % 50});
        PublishedLevel level = levelWith("run", 5);
        level.frames = frames;
        const std::string page = levelPage(level, run, "t");
        EXPECT_EQ(page.find("keyTimes"), std::string::npos) << frames;
        std::vector<std::vector<std::string>> animations;
        std::vector<std::string> durations;
        // The names are in lower case because markupTags lowers them. Motions are gathered before
        // transforms, which makes animations[0] the first motion, as needed below.
        for (const char* element : {"animatemotion", "animatetransform"}) {
            for (const std::string& values : attributeValues(page, element, "values"))
                animations.push_back(splitList(values));
            for (const std::string& duration : attributeValues(page, element, "dur"))
                durations.push_back(duration);
        }
        ASSERT_EQ(animations.size(), 4u) << frames << " frames: the view, the hero twice and the strip's window";
        ASSERT_EQ(durations.size(), 4u);
        const size_t count = animations[0].size();
        for (size_t i = 0; i < 4; ++i) {
            // Equal counts and durations keep the animations in step: without keyTimes each one
            // divides its duration evenly among its own values.
            EXPECT_EQ(animations[i].size(), count) << frames << " frames: one timing for all";
            EXPECT_EQ(durations[i], durations[0]);
        }
        EXPECT_LE(count, size_t(RUN_VIEW_SAMPLES) + 60) << "the page holds a bounded number of points";
        // Guards the divisions by count - 1 below.
        ASSERT_GE(count, 2u);
        // stoll stops at the unit; the next line makes sure that the unit is "ms" and nothing else
        // follows.
        const long long total = std::stoll(durations[0]);
        ASSERT_EQ(durations[0], std::to_string(total) + "ms");
        ASSERT_EQ(total % static_cast<long long>(count - 1), 0) << frames << " frames: " << durations[0];
        // count values enclose count - 1 stretches: 5 values over 2400 ms would be 4 stretches of
        // 600 ms.
        const long long stretch = total / static_cast<long long>(count - 1);
        ASSERT_EQ(stretch % FRAME_MILLISECONDS, 0) << "a stretch is whole frames";
        const long long step = stretch / FRAME_MILLISECONDS;
        // The hero (the first animateMotion) at each stretch's start, until the run's end.
        const std::vector<std::string>& hero = animations[0];
        const long long lastFrame = frames - 1;
        // count itself means "not arrived yet", as no index reaches it.
        size_t arrived = count; // the first value at the run's end
        for (size_t i = 0; i < count; ++i) {
            // Past the end the last frame is repeated. With 4 frames and a step of 2 the values
            // stand for frames 0, 2, 3, 3 and so on, and arrived becomes 2, the first i with i * 2
            // >= 3.
            const long long frame = std::min(static_cast<long long>(i) * step, lastFrame);
            const PathPoint& at = run[static_cast<size_t>(frame)];
            EXPECT_EQ(hero[i], std::to_string(at.x) + "," + std::to_string(at.y)) << frames << " frames, value " << i;
            if (arrived == count && static_cast<long long>(i) * step >= lastFrame)
                arrived = i;
        }
        ASSERT_LT(arrived, count);
        // The value before the arrival must still lie short of the last frame; in that example 1 *
        // 2 is below 3. The max covers a run of one frame, where the last frame is 0.
        EXPECT_LT((static_cast<long long>(arrived) - 1) * step, std::max(lastFrame, 1LL)) << "at the goal within a stretch";
        // The stretches after the arrival are the pause. At 400 ms each, four of them make 1600
        // and are enough, while the next check wants three, 1200, to fall short.
        EXPECT_GE(static_cast<long long>(count - 1 - arrived) * stretch, 1500) << frames << " frames: the pause at the goal";
        EXPECT_LT(static_cast<long long>(count - 2 - arrived) * stretch, 1500) << "and no longer than a stretch more";
    }
    // Without a path there is nothing to follow, so no animation is written at all.
    EXPECT_EQ(levelPage(levelWith("still", 5), {}, "t").find("<animate"), std::string::npos);
}

TEST(SitePages, LevelPageShowsTheRunInFramesAndSeconds)
{
    // 1000 frames in 30.0 seconds is 30 ms a frame, so 41 frames are 1230 ms and show as 1.2.
    const struct {
        int frames;
        const char* shown;
    } cases[] = {{1000, "1000 帧 frames · 30.0 秒"}, {41, "41 帧 frames · 1.2 秒"}, {0, "0 帧 frames · 0.0 秒"}};
    for (const auto& c : cases) {
        PublishedLevel level = levelWith("c", 1);
        level.frames = c.frames;
        // The run passed in is empty, so the length shown has to come from level.frames and not
        // from the number of points.
        EXPECT_NE(levelPage(level, {}, "t").find(c.shown), std::string::npos) << c.frames;
    }
}

} // namespace

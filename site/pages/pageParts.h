#pragma once
// Pieces every page of the site shares: the frame (head, heading, the
// navigation to the addresses the game opens, the footer), the level cards,
// and the few number and date forms. Only the page files include this.
#include "pages.h"

#include <string>
#include <string_view>

// Which page of the navigation is the current one.
enum SiteSection {
    SECTION_HOME,
    SECTION_LEVELS,
    SECTION_MAKE,
    SECTION_COLLECTIONS,
    SECTION_MUSIC,
    SECTION_DOWNLOAD,
    SECTION_NONE,
};

// The page's start up to the opening of <main>. `title` and `headline` are
// the site's own text (written into the page as they are); `titleExtra` is
// untrusted text put after the title (a caption), escaped here.
std::string pageStart(std::string_view title, std::string_view titleExtra, std::string_view headline,
                      std::string_view englishLine, SiteSection current);
// Closes <main> and the page.
std::string pageEnd();

// A heading of a part of a page, Chinese and English.
std::string sectionHeading(std::string_view chinese, std::string_view english);

// Text cut to at most maxCharacters characters (UTF-8), with "…" when cut.
std::string shortText(std::string_view text, size_t maxCharacters);

// Text cut to at most maxBytes bytes, at a character's start (UTF-8), unmarked.
std::string cutToBytes(std::string_view text, size_t maxBytes);

// Untrusted text escaped, cut to at most maxCharacters characters first.
std::string shownText(std::string_view text, size_t maxCharacters);
constexpr size_t TOKEN_SHOWN_LIMIT = 200; // the longest form or upload token a page carries

// The shown forms of a level's fields.
std::string levelCaptionHtml(const PublishedLevel& level); // escaped caption, "（无名）" for an empty one
std::string levelAuthorHtml(const PublishedLevel& level);  // escaped author, "（佚名）" for an empty one
std::string dateText(int64_t secondsSince1970);            // 2026-12-17
std::string runSecondsText(int frames);                    // 12.3 (seconds of play)

// The levels as a list of cards with pictures; `emptyText` when there are none.
std::string levelCards(const std::vector<PublishedLevel>& levels, std::string_view emptyText);

#pragma once
// A small reader of the markup of a page, for the page tests: the tags and
// their attributes as a browser's tokenizer would split them, so a test can
// tell whether a text put into a page made markup of its own.
#include <string>
#include <string_view>
#include <vector>

struct MarkupTag {
    std::string name;                     // lower case, "/p" for an end tag
    std::vector<std::string> attributes;  // "name=value", in order
};

// The tags of `html` in order (comments and the doctype left out; the text
// of <title> and <textarea> read as text, as a browser reads it).
std::vector<MarkupTag> markupTags(std::string_view html);

// The values of attribute `attribute` on every tag named `tag`, with the
// character references &amp; &lt; &gt; &quot; &#39; turned back.
std::vector<std::string> attributeValues(std::string_view html, std::string_view tag, std::string_view attribute);

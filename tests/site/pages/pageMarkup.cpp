// The tag reader of the page tests: enough of HTML's tokenizer to split
// tags and attributes the way a browser does for the pages' markup.
#include "pageMarkup.h"

#include <cctype>

namespace {

// Stands in for std::isspace, which would also take the vertical tab, a character HTML does not
// count as a blank.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

std::string lower(std::string_view text)
{
    std::string out(text);
    // The cast matters for bytes above 0x7F: a negative char passed to std::tolower is undefined.
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Goes through the text once and steps past what it replaced, so "&amp;lt;" becomes "&lt;" and not
// "<". A reference outside the table stays as written.
std::string unescaped(std::string_view text)
{
    static const std::pair<std::string_view, char> REFERENCES[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}};
    std::string out;
    for (size_t at = 0; at < text.size();) {
        bool replaced = false;
        for (const auto& [reference, c] : REFERENCES)
            if (text.substr(at, reference.size()) == reference) {
                out += c;
                at += reference.size();
                replaced = true;
                break;
            }
        if (!replaced)
            out += text[at++];
    }
    return out;
}

} // namespace

std::vector<MarkupTag> markupTags(std::string_view html)
{
    std::vector<MarkupTag> tags;
    size_t at = 0;
    while ((at = html.find('<', at)) != std::string_view::npos) {
        if (html.substr(at, 4) == "<!--") {
            const size_t end = html.find("-->", at);
            // A comment that is never closed takes the rest of the page with it.
            at = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        if (html.substr(at, 2) == "<!") {
            // Without a ">" this is npos, and the search at the top of the loop then ends the
            // reading.
            at = html.find('>', at);
            continue;
        }
        size_t p = at + 1;
        const bool closing = p < html.size() && html[p] == '/';
        if (closing)
            ++p;
        if (p >= html.size() || !std::isalpha(static_cast<unsigned char>(html[p]))) {
            // Reading goes on at p, not after it, because p may itself be a "<": in "<<b>" the
            // second one starts the tag.
            at = p; // a "<" that starts no tag is text
            continue;
        }
        MarkupTag tag;
        const size_t nameStart = p;
        while (p < html.size() && !isSpace(html[p]) && html[p] != '>' && html[p] != '/')
            ++p;
        tag.name = (closing ? "/" : "") + lower(html.substr(nameStart, p - nameStart));
        while (p < html.size() && html[p] != '>') {
            // A slash between attributes separates like a blank, so "<br/>" is the tag br with no
            // attributes.
            if (isSpace(html[p]) || html[p] == '/') {
                ++p;
                continue;
            }
            const size_t attributeStart = p;
            while (p < html.size() && !isSpace(html[p]) && html[p] != '>' && html[p] != '=' && html[p] != '/')
                ++p;
            std::string attribute = lower(html.substr(attributeStart, p - attributeStart));
            if (p < html.size() && html[p] == '=') {
                ++p;
                std::string value;
                if (p < html.size() && (html[p] == '"' || html[p] == '\'')) {
                    // Within quotes a ">" or a blank belongs to the value; only the same quote
                    // ends it, or the end of the page when it is missing.
                    const char quote = html[p++];
                    const size_t end = html.find(quote, p);
                    const size_t stop = end == std::string_view::npos ? html.size() : end;
                    value = unescaped(html.substr(p, stop - p));
                    p = stop == html.size() ? stop : stop + 1;
                } else {
                    // An unquoted value may hold slashes, so href=/a/b is read whole, unlike an
                    // attribute's name, which a slash ends.
                    const size_t valueStart = p;
                    while (p < html.size() && !isSpace(html[p]) && html[p] != '>')
                        ++p;
                    value = unescaped(html.substr(valueStart, p - valueStart));
                }
                attribute += "=" + value;
            }
            // An attribute without "=" is kept as its bare name, which attributeValues passes
            // over.
            tag.attributes.push_back(attribute);
        }
        tags.push_back(tag);
        at = p;
        // The text of these elements is never markup, up to their end tag.
        if (tag.name == "title" || tag.name == "textarea" || tag.name == "script" || tag.name == "style") {
            // The search stops on the end tag's "<" without passing it, so the outer loop still
            // reports "/title" as a tag. With no end tag the rest of the page is text.
            const std::string end = "</" + tag.name;
            size_t found = at;
            while ((found = html.find('<', found)) != std::string_view::npos &&
                   lower(html.substr(found, end.size())) != end)
                ++found;
            at = found == std::string_view::npos ? html.size() : found;
        }
    }
    return tags;
}

std::vector<std::string> attributeValues(std::string_view html, std::string_view tag, std::string_view attribute)
{
    std::vector<std::string> values;
    // The "=" in the prefix keeps a longer name out: "value=" does not match "values=1;2". Names
    // are compared in lower case as markupTags stores them, so the caller must pass lower case.
    const std::string prefix = std::string(attribute) + "=";
    for (const MarkupTag& found : markupTags(html))
        if (found.name == tag)
            for (const std::string& pair : found.attributes)
                if (pair.compare(0, prefix.size(), prefix) == 0)
                    values.push_back(pair.substr(prefix.size()));
    return values;
}

/*
 * Cuts request text into names and values. Queries and urlencoded forms are split at their
 * separators first and percent-decoded afterwards, so an encoded '&' or '=' stays inside its
 * value. Cookies and multipart headers share one parameter reader, which ignores the case of names
 * and decodes nothing. formFields picks the body's format from the content type, and in both
 * formats the first field of a name wins.
 */
#include "urlText.h"

#include "hexDigit.h"

namespace {

// Only ASCII letters change, whatever the locale; the other bytes of UTF-8 text pass through
// untouched.
std::string lowered(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The value of `name=` among the "; "-separated parameters of a header
// (quotes taken off); "" when absent.
std::string headerParameter(std::string_view header, std::string_view name)
{
    size_t at = 0;
    while (at <= header.size()) {
        size_t end = header.find(';', at);
        if (end == std::string_view::npos)
            end = header.size();
        std::string_view part = trimmed(header.substr(at, end - at));
        const size_t equals = part.find('=');
        // Only the header's side is lowered, so name must come in lower case already. Parts
        // without '=', such as "form-data", are passed over.
        if (equals != std::string_view::npos && lowered(trimmed(part.substr(0, equals))) == name) {
            std::string_view value = trimmed(part.substr(equals + 1));
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            return std::string(value);
        }
        at = end + 1;
    }
    return "";
}

// Walks from delimiter to delimiter; at stands on one at the top of each round. Returns 0 at the
// closing "--" and -1 as soon as a piece is missing, with the parts read before it left in fields.
int multipartFields(std::string_view boundary, std::string_view body, std::map<std::string, std::string>* fields)
{
    if (boundary.empty() || boundary.size() > 200)
        return -1;
    const std::string delimiter = "--" + std::string(boundary);
    size_t at = body.find(delimiter);
    if (at == std::string_view::npos)
        return -1;
    for (;;) {
        at += delimiter.size();
        if (body.substr(at, 2) == "--")
            return 0; // the closing delimiter
        if (body.substr(at, 2) != "\r\n")
            return -1;
        at += 2;
        const size_t headersEnd = body.find("\r\n\r\n", at);
        if (headersEnd == std::string_view::npos)
            return -1;
        const std::string_view headers = body.substr(at, headersEnd - at);
        const size_t contentStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, not to the content, so
        // content may hold or end in line breaks of its own.
        const size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == std::string_view::npos)
            return -1;
        std::string name;
        size_t line = 0;
        while (line < headers.size()) {
            size_t end = headers.find("\r\n", line);
            if (end == std::string_view::npos)
                end = headers.size();
            const std::string_view header = headers.substr(line, end - line);
            const size_t colon = header.find(':');
            if (colon != std::string_view::npos && lowered(header.substr(0, colon)) == "content-disposition")
                name = headerParameter(header.substr(colon + 1), "name");
            line = end + 2;
        }
        if (!name.empty() && fields->find(name) == fields->end())
            (*fields)[name] = std::string(body.substr(contentStart, next - contentStart));
        // Steps over the line break only, leaving at on the "--" that the next round skips as part
        // of the delimiter.
        at = next + 2;
    }
}

} // namespace

void splitTarget(std::string_view target, std::string* path, std::string* query)
{
    // Later '?' stay in the query: "/a?b?c" gives "/a" and "b?c". Without one, mark is npos and
    // substr takes the whole target.
    const size_t mark = target.find('?');
    *path = std::string(target.substr(0, mark));
    *query = mark == std::string_view::npos ? "" : std::string(target.substr(mark + 1));
}

std::string percentDecode(std::string_view text, bool plus)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits must lie inside the text, so a cut-off "%4" at the end stays as it is.
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, 'A'. The output is not decoded again: "%2541" gives
            // "%41".
            out.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else if (text[i] == '+' && plus) {
            out.push_back(' ');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string queryValue(std::string_view query, std::string_view name)
{
    size_t at = 0;
    while (at <= query.size()) {
        size_t end = query.find('&', at);
        if (end == std::string_view::npos)
            end = query.size();
        const std::string_view pair = query.substr(at, end - at);
        const size_t equals = pair.find('=');
        if (percentDecode(pair.substr(0, equals), true) == name)
            return equals == std::string_view::npos ? "" : percentDecode(pair.substr(equals + 1), true);
        at = end + 1;
    }
    return "";
}

std::string cookieValue(std::string_view header, std::string_view name)
{
    // headerParameter compares with lowered names, so name is lowered too and cookies match in any
    // case.
    return headerParameter(header, lowered(name));
}

int formFields(std::string_view contentType, std::string_view body, std::map<std::string, std::string>* fields)
{
    fields->clear();
    const size_t semicolon = contentType.find(';');
    const std::string kind = lowered(trimmed(contentType.substr(0, semicolon)));
    // The boundary's value keeps its case, and a missing one comes back as "", which
    // multipartFields refuses.
    if (kind == "multipart/form-data")
        return semicolon == std::string_view::npos
                   ? -1
                   : multipartFields(headerParameter(contentType.substr(semicolon + 1), "boundary"), body, fields);
    if (kind != "application/x-www-form-urlencoded")
        return -1;
    size_t at = 0;
    while (at < body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string_view::npos)
            end = body.size();
        const std::string_view pair = body.substr(at, end - at);
        const size_t equals = pair.find('=');
        const std::string name = percentDecode(pair.substr(0, equals), true);
        if (fields->find(name) == fields->end())
            (*fields)[name] = equals == std::string_view::npos ? "" : percentDecode(pair.substr(equals + 1), true);
        at = end + 1;
    }
    return 0;
}

#pragma once
// The parts of a request the handlers read: the path and query of its
// target, a cookie, and the fields of a form (urlencoded or multipart).
// All of it is untrusted text: read within its bounds, never trusted to be
// well formed.
#include <map>
#include <string>
#include <string_view>

// Splits "/path?query" at the first '?'.
void splitTarget(std::string_view target, std::string* path, std::string* query);

// %XX decoded (a bad escape is kept as it is); '+' is a space when `plus`.
std::string percentDecode(std::string_view text, bool plus);

// The first value of `name` in a query or urlencoded form ("a=1&b=2"), decoded; "" when absent.
std::string queryValue(std::string_view query, std::string_view name);

// The value of the cookie `name` in a Cookie header; "" when absent.
std::string cookieValue(std::string_view header, std::string_view name);

// The fields of a form body by name: multipart/form-data (the boundary from
// the content type) or application/x-www-form-urlencoded. Returns 0, or -1
// when the body is of neither kind or does not hold together.
int formFields(std::string_view contentType, std::string_view body, std::map<std::string, std::string>* fields);

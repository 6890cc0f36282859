#pragma once
// The forms' CSRF check, without accounts or server state (so any instance
// checks what another gave out): a double-submit cookie. The page sets a
// random token in the cookie CSRF_COOKIE and puts the same token in the
// form; a POST is taken only when the form's field equals the cookie,
// which another site can neither read nor set.
#include "siteHttp.h"

#include <map>
#include <string>

constexpr const char* CSRF_COOKIE = "brinko_csrf";

// The token of the request's cookie when it is well formed; else a new one,
// with the Set-Cookie header added to *response.
std::string csrfTokenFor(const SiteRequest& request, SiteResponse* response);

// Whether the form's CSRF_FIELD equals the request's cookie (a token of the right form).
bool csrfMatches(const SiteRequest& request, const std::map<std::string, std::string>& fields);

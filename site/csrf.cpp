/*
 * Issues and checks the form token: csrfTokenFor reuses or makes one while an answer is built,
 * csrfMatches compares cookie and field on the way back, and both take a cookie only if wellFormed
 * accepts it.
 */
#include "csrf.h"

#include "pages.h"
#include "siteSecrets.h"
#include "urlText.h"

#include <openssl/crypto.h>

namespace {

constexpr size_t TOKEN_BYTES = 16;

bool wellFormed(const std::string& token)
{
    // Two hex digits a byte, so 16 bytes make 32 characters; upper case is refused.
    if (token.size() != TOKEN_BYTES * 2)
        return false;
    for (char c : token)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

} // namespace

std::string csrfTokenFor(const SiteRequest& request, SiteResponse* response)
{
    const std::string given = cookieValue(request.cookie, CSRF_COOKIE);
    // Reusing the cookie's token keeps forms already open in other tabs valid.
    if (wellFormed(given))
        return given;
    const std::string token = randomHex(TOKEN_BYTES);
    response->headers.emplace_back("Set-Cookie",
                                   std::string(CSRF_COOKIE) + "=" + token + "; Path=/; HttpOnly; SameSite=Strict");
    return token;
}

bool csrfMatches(const SiteRequest& request, const std::map<std::string, std::string>& fields)
{
    const std::string cookie = cookieValue(request.cookie, CSRF_COOKIE);
    const auto field = fields.find(CSRF_FIELD);
    // Sizes must be equal first, since CRYPTO_memcmp reads cookie.size() bytes from both sides.
    return wellFormed(cookie) && field != fields.end() && field->second.size() == cookie.size() &&
           CRYPTO_memcmp(cookie.data(), field->second.data(), cookie.size()) == 0;
}

#pragma once
// The site's secrets: the token that lets an uploader replace or delete a
// level (shown once, kept only as a salted hash), the forms' CSRF tokens,
// and the hash that finds a level already on the site.
#include <memory>
#include <string>
#include <string_view>

struct evp_md_ctx_st;

// `bytes` random bytes from the kernel (getrandom), as lower-case hex.
// Returns "" when the kernel gives none (then nothing secret may be made).
std::string randomHex(size_t bytes);

// SHA-256 of `bytes`, as lower-case hex.
std::string sha256Hex(const std::string& bytes);

// SHA-256 of bytes given a piece at a time (a file too large to hold):
// sha256Start, then sha256Add for each piece, then sha256Finish for the hex.
struct Sha256Stream {
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context{nullptr, nullptr};
};
// Returns 0, or -1 when the library cannot start one.
int sha256Start(Sha256Stream* stream);
void sha256Add(Sha256Stream* stream, std::string_view bytes);
std::string sha256Finish(Sha256Stream* stream);

// The stored form of a token: SHA-256 of the salt and the token.
std::string tokenHash(const std::string& salt, const std::string& token);

// Whether `token` is the one whose stored form is (salt, hash); the
// comparison takes the same time wherever the hashes differ.
bool tokenMatches(const std::string& salt, const std::string& hash, const std::string& token);

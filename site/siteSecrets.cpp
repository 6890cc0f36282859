/*
 * Makes random tokens and SHA-256 hashes, all written as lower-case hex. Tokens are stored as a
 * salted hash and checked by hashing the given token again with the same salt. The streamed hash
 * keeps its OpenSSL context in a Sha256Stream, which must be started before bytes are added and is
 * finished once.
 */
#include "siteSecrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <sys/random.h>

#include <cerrno>
#include <vector>

std::string randomHex(size_t bytes)
{
    std::vector<unsigned char> random(bytes);
    size_t got = 0;
    // getrandom may give fewer bytes than asked for or be interrupted by a signal, so the loop
    // goes on from where it stopped until the buffer is full.
    while (got < bytes) {
        const ssize_t n = getrandom(random.data() + got, bytes - got, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return "";
        got += static_cast<size_t>(n);
    }
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (unsigned char b : random) {
        // High half first: the byte 0xa7 becomes "a7", so 16 bytes give 32 characters.
        hex.push_back(digits[b >> 4]);
        hex.push_back(digits[b & 15]);
    }
    return hex;
}

namespace {

std::string hexOf(const unsigned char* bytes, size_t count)
{
    static const char digits[] = "0123456789abcdef";
    std::string hex;
    for (size_t i = 0; i < count; ++i) {
        hex.push_back(digits[bytes[i] >> 4]);
        hex.push_back(digits[bytes[i] & 15]);
    }
    return hex;
}

} // namespace

std::string sha256Hex(const std::string& bytes)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    return hexOf(digest, sizeof digest);
}

int sha256Start(Sha256Stream* stream)
{
    // The context is stored with its own free function, so it is released with the stream, or when
    // a second start replaces it.
    stream->context = {EVP_MD_CTX_new(), EVP_MD_CTX_free};
    return stream->context && EVP_DigestInit_ex(stream->context.get(), EVP_sha256(), nullptr) == 1 ? 0 : -1;
}

void sha256Add(Sha256Stream* stream, std::string_view bytes)
{
    EVP_DigestUpdate(stream->context.get(), bytes.data(), bytes.size());
}

std::string sha256Finish(Sha256Stream* stream)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(stream->context.get(), digest, &length) != 1)
        return "";
    return hexOf(digest, length);
}

std::string tokenHash(const std::string& salt, const std::string& token)
{
    // The order of salt and token is part of the stored form; swapping them would make the hashes
    // already stored match nothing.
    return sha256Hex(salt + token);
}

bool tokenMatches(const std::string& salt, const std::string& hash, const std::string& token)
{
    const std::string given = tokenHash(salt, token);
    // The sizes are compared first because CRYPTO_memcmp reads hash.size() bytes from both sides.
    // The given hash has 64 characters, so an empty stored hash matches no token.
    return given.size() == hash.size() && CRYPTO_memcmp(given.data(), hash.data(), hash.size()) == 0;
}

/*
 * Makes random tokens, hashes them and compares the hashes with OpenSSL, throwing StoreError when
 * random bytes or a digest cannot be had.
 */
#include "server/Token.hpp"

#include "server/StoreError.hpp"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>

namespace board {
namespace {

std::string hex(const unsigned char* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        // The high half comes first, so the byte 0x3F becomes "3f".
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return out;
}

} // namespace

std::string newToken() {
    std::array<unsigned char, 32> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) throw StoreError("no random bytes");
    return hex(bytes.data(), bytes.size());
}

std::string tokenHash(const std::string& token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw StoreError("hashing failed");
    return hex(digest.data(), length);
}

bool sameHash(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp reads a.size() bytes from both strings, so unequal lengths must be ruled out
    // first.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace board

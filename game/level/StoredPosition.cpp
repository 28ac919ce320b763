#include "game/level/StoredPosition.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace game {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string toBase64(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= bytes[i + 2];
        out += kAlphabet[(chunk >> 18) & 63];
        out += kAlphabet[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kAlphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kAlphabet[chunk & 63] : '=';
    }
    return out;
}

std::vector<std::uint8_t> fromBase64(const std::string& text) {
    std::vector<std::uint8_t> out;
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        const char* at = std::strchr(kAlphabet, c);
        if (c == '=' || !at || c == '\0') break;
        buffer = (buffer << 6) | static_cast<std::uint32_t>(at - kAlphabet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>((buffer >> bits) & 0xFF));
        }
    }
    return out;
}

void putFloat(std::vector<std::uint8_t>& bytes, float v) {
    std::uint32_t raw;
    std::memcpy(&raw, &v, 4);
    for (int k = 0; k < 4; ++k) bytes.push_back(static_cast<std::uint8_t>(raw >> (8 * k)));
}

float getFloat(const std::vector<std::uint8_t>& bytes, size_t at) {
    std::uint32_t raw = 0;
    for (int k = 0; k < 4; ++k) raw |= static_cast<std::uint32_t>(bytes[at + static_cast<size_t>(k)]) << (8 * k);
    float v;
    std::memcpy(&v, &raw, 4);
    return v;
}
} // namespace

std::string StoredPosition::encode(eng::Vec3 position) {
    std::vector<std::uint8_t> bytes{0};
    putFloat(bytes, position.x);
    putFloat(bytes, position.y);
    putFloat(bytes, position.z);
    return toBase64(bytes);
}

eng::Vec3 StoredPosition::decode(const std::string& text) {
    auto bytes = fromBase64(text);
    if (bytes.size() < 13) return {};
    return {getFloat(bytes, 1), getFloat(bytes, 5), getFloat(bytes, 9)};
}

} // namespace game

#include "common/Utf8.hpp"

namespace common {
namespace {
unsigned char byteAt(const std::string& text, size_t at) { return static_cast<unsigned char>(text[at]); }

// How long a sequence is by its lead byte; 0 for a byte no sequence starts with.
size_t lengthByLead(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// The second byte's range rules out overlong forms, UTF-16 halves and code points past U+10FFFF.
bool secondByteFits(unsigned char lead, unsigned char second) {
    if (lead == 0xE0) return second >= 0xA0;
    if (lead == 0xED) return second <= 0x9F;
    if (lead == 0xF0) return second >= 0x90;
    if (lead == 0xF4) return second <= 0x8F;
    return true;
}
} // namespace

size_t Utf8::sequenceLength(const std::string& text, size_t at) {
    const unsigned char lead = byteAt(text, at);
    const size_t n = lengthByLead(lead);
    if (n <= 1 || at + n > text.size()) return n == 1 ? 1 : 0;
    for (size_t k = 1; k < n; ++k)
        if ((byteAt(text, at + k) & 0xC0) != 0x80) return 0;
    return secondByteFits(lead, byteAt(text, at + 1)) ? n : 0;
}

size_t Utf8::characterLength(const std::string& text, size_t at) {
    const size_t n = sequenceLength(text, at);
    return n == 0 ? 1 : n;
}

std::optional<std::u32string> Utf8::decode(const std::string& text) {
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        const size_t n = sequenceLength(text, i);
        if (n == 0) return std::nullopt;
        char32_t c = byteAt(text, i) & kLeadBits[n];
        for (size_t k = 1; k < n; ++k) c = (c << 6) | (byteAt(text, i + k) & 0x3F);
        out.push_back(c);
        i += n;
    }
    return out;
}

size_t Utf8::characterCount(const std::string& text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); i += characterLength(text, i)) ++count;
    return count;
}

std::string Utf8::firstCharacters(const std::string& text, size_t count) {
    size_t end = 0;
    for (size_t taken = 0; end < text.size() && taken < count; ++taken) end += characterLength(text, end);
    return text.substr(0, end);
}

} // namespace common

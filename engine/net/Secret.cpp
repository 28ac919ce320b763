#include "engine/net/Secret.hpp"

#include <array>
#include <stdexcept>
#include <unistd.h>

namespace eng {

std::string newSecret() {
    std::array<unsigned char, 32> bytes{};
    if (getentropy(bytes.data(), bytes.size()) != 0) throw std::runtime_error("no random bytes for a secret");
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char byte : bytes) {
        out += kDigits[byte >> 4];
        out += kDigits[byte & 0x0F];
    }
    return out;
}

} // namespace eng

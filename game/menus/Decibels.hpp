#pragma once
#include <sstream>
#include <string>

namespace game {

// A volume in decibels as the log shows it: "-80", "-35.5", "0".
inline std::string decibelsText(float decibels) {
    std::ostringstream out;
    out << decibels;
    return out.str();
}

} // namespace game

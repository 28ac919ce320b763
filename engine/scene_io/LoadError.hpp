#pragma once
#include <stdexcept>
#include <string>

namespace eng {

// A scene, prefab or settings file that cannot be used; the message names the file, the
// JSON path and what was expected.
class LoadError : public std::runtime_error {
public:
    explicit LoadError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace eng

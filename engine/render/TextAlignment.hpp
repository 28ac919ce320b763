#pragma once
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {

// Where a text sits in its box, across and up.
enum class TextAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

// -1, 0 or 1 from left to right and from bottom to top, as text drawing takes them.
constexpr int direction(TextAlignment a) { return static_cast<int>(a) - 1; }
constexpr int direction(VerticalAlignment a) { return 1 - static_cast<int>(a); }

template <>
struct EnumNames<TextAlignment> {
    static constexpr const char* names[] = {"left", "center", "right"};
};
template <>
struct EnumNames<VerticalAlignment> {
    static constexpr const char* names[] = {"top", "middle", "bottom"};
};

} // namespace eng

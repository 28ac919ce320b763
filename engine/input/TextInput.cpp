#include "engine/input/TextInput.hpp"

namespace eng {
namespace {
std::string& pending() {
    static std::string s;
    return s;
}

bool& editingNow() {
    static bool editing = false;
    return editing;
}
} // namespace

void TextInput::type(const std::string& text) { pending() += text; }

std::string TextInput::take() {
    std::string out;
    out.swap(pending());
    return out;
}

void TextInput::reset() { pending().clear(); }

void TextInput::setEditing(bool editing) { editingNow() = editing; }

bool TextInput::editing() { return editingNow(); }

} // namespace eng

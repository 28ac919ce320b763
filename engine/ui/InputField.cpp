#include "engine/ui/InputField.hpp"

#include "engine/input/TextInput.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"

#include <cmath>

namespace eng {

void InputField::describe(TypeBuilder<InputField>& t) {
    describeSelectable(t);
    t.field("text", &InputField::text_)
        .field("textComponent", &InputField::textComponent)
        .field("placeholder", &InputField::placeholder)
        .field("characterLimit", &InputField::characterLimit)
        .field("onValueChanged", &InputField::onValueChanged)
        .field("onEndEdit", &InputField::onEndEdit)
        .operation("setText", &InputField::setText);
}

namespace {
bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Characters, not bytes: the text is UTF-8.
int characterCount(const std::string& s) {
    int n = 0;
    for (char c : s)
        if (!continuationByte(c)) ++n;
    return n;
}

void eraseLastCharacter(std::string& s) {
    while (!s.empty() && continuationByte(s.back())) s.pop_back();
    if (!s.empty()) s.pop_back();
}

std::string cutTo(const std::string& s, int limit) {
    if (limit <= 0) return s;
    std::string out;
    int n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!continuationByte(s[i]) && n++ == limit) break;
        out += s[i];
    }
    return out;
}
} // namespace

void InputField::Awake() {
    Selectable::Awake();
    text_ = cutTo(text_, characterLimit);
    show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    endEdit();
}

void InputField::LateUpdate() { show(); }

void InputField::pointerClick(const PointerEventData&) { focus(); }

void InputField::setText(const std::string& text) {
    std::string cut = cutTo(text, characterLimit);
    if (cut == text_) return;
    text_ = cut;
    show();
    onValueChanged.invoke(Argument::of(text_));
}

void InputField::focus() {
    if (focused_) return;
    focused_ = true;
    TextInput::setEditing(true);
    show();
    gameObject().scene().system<UiSystem>().focusChanged(this);
}

void InputField::endEdit() {
    if (!focused_) return;
    focused_ = false;
    TextInput::setEditing(false);
    show();
    onEndEdit.invoke(Argument::of(text_));
}

void InputField::receive(const std::string& typed) {
    std::string next = text_;
    bool ends = false;
    for (size_t i = 0; i < typed.size() && !ends;) {
        size_t length = 1;
        while (i + length < typed.size() && continuationByte(typed[i + length])) ++length;
        std::string character = typed.substr(i, length);
        i += length;
        if (character == "\b") eraseLastCharacter(next);
        else if (character == "\n" || character == "\r") ends = true;
        else if (static_cast<unsigned char>(character[0]) < 0x20) continue; // other control keys type nothing
        else if (characterLimit <= 0 || characterCount(next) < characterLimit) next += character;
    }
    setText(next);
    if (ends) endEdit();
}

void InputField::show() {
    if (Text* label = textComponent.get()) {
        bool caret = focused_ && std::fmod(Time::unscaledTime(), 1.0) < 0.5;
        label->text = caret ? text_ + "|" : text_;
    }
    if (GameObject* hint = placeholder.get())
        if (hint->activeSelf() != text_.empty()) hint->setActive(text_.empty());
}

} // namespace eng

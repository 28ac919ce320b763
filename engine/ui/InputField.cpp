#include "engine/ui/InputField.hpp"

#include "common/Utf8.hpp"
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
// Characters, not bytes: the text is UTF-8.
int characterCount(const std::string& s) { return static_cast<int>(common::Utf8::characterCount(s)); }

void eraseLastCharacter(std::string& s) {
    if (!s.empty()) s = common::Utf8::firstCharacters(s, common::Utf8::characterCount(s) - 1);
}

std::string cutTo(const std::string& s, int limit) {
    return limit <= 0 ? s : common::Utf8::firstCharacters(s, static_cast<size_t>(limit));
}
} // namespace

void InputField::Awake() {
    Selectable::Awake();
    // A text loaded through the field table has not passed setText(), so the limit is applied
    // here, without a change event.
    text_ = cutTo(text_, characterLimit);
    show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    endEdit();
}

// Refreshing each frame is what makes the caret blink.
void InputField::LateUpdate() { show(); }

void InputField::pointerClick(const PointerEventData&) { focus(); }

void InputField::setText(const std::string& text) {
    std::string cut = cutTo(text, characterLimit);
    // Compared after the cut, so typing into a full field fires no event.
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
        const size_t length = common::Utf8::characterLength(typed, i);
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

#pragma once
#include "engine/reflect/EventBinding.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace eng {

class GameObject;
// A one-line text entry. A tap focuses it; typed text then goes into it, at most
// `characterLimit` characters (0: no limit). A typed "\b" erases the last character and
// a "\n" ends the edit, as does a tap anywhere else. `textComponent` shows the text (with
// a blinking caret while focused) and `placeholder` is shown while the text is empty.
// `onValueChanged` carries the text after each change, `onEndEdit` the text when editing ends.
class InputField : public Selectable {
public:
    Handle<Text> textComponent;
    Handle<GameObject> placeholder;
    int characterLimit = 0;
    EventBinding onValueChanged;
    EventBinding onEndEdit;

    static void describe(TypeBuilder<InputField>& t);

    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;
    void pointerClick(const PointerEventData& data) override;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit); the change event fires when it differs.
    void setText(const std::string& text);
    bool isFocused() const { return focused_; }
    // Starts editing; the interface sends typed text here until editing ends.
    void focus();
    // Stops editing and fires the end-of-edit event.
    void endEdit();
    // Typed text from the keyboard or an input script.
    void receive(const std::string& typed);

private:
    void show();

    std::string text_;
    bool focused_ = false;
};

} // namespace eng

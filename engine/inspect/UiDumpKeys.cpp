#include "engine/inspect/UiDumpKeys.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/inspect/ScreenRects.hpp"
#include "engine/inspect/StateDump.hpp"
#include "engine/scene_io/ValueCodec.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace eng {
namespace {
void addBindings(json& entry, const EventBinding& event) {
    // Indexing a missing key creates a null value, which then becomes an array. A control without
    // bindings therefore still shows an empty list, and a second control on the same object
    // appends to the first one's names.
    json& list = entry["bindings"];
    if (!list.is_array()) list = json::array();
    for (const std::string& name : event.names()) list.push_back(name);
}

// The interface's keys of an object in the state dump.
void dumpKeys(const GameObject& o, json& entry) {
    if (const auto* text = o.getComponent<Text>()) {
        entry["text"] = text->text;
        entry["color"] = writeValue(text->color);
    }
    // On an object with both a Text and an Image, the image's colour replaces the text's under the
    // same key.
    if (const auto* image = o.getComponent<Image>()) {
        entry["sprite"] = writeValue(image->sprite);
        entry["color"] = writeValue(image->color);
    }
    if (const auto* control = o.getComponent<Selectable>()) entry["interactable"] = control->interactable;
    if (const auto* button = o.getComponent<Button>()) addBindings(entry, button->onClick);
    if (const auto* toggle = o.getComponent<Toggle>()) {
        entry["isOn"] = toggle->isOn();
        addBindings(entry, toggle->onValueChanged);
    }
    if (const auto* slider = o.getComponent<Slider>()) {
        entry["value"] = slider->value();
        addBindings(entry, slider->onValueChanged);
    }
    if (const auto* field = o.getComponent<InputField>()) {
        entry["text"] = field->text();
        addBindings(entry, field->onEndEdit);
    }
}
} // namespace

void registerUiDumpKeys() {
    // A lambda without captures converts to the plain function pointer that Finder is. Finders
    // added after this one are asked before it.
    ScreenRects::add([](const GameObject& o) -> std::optional<ScreenRect> {
        const RectTransform* rt = o.getComponent<RectTransform>();
        if (!rt) return std::nullopt;
        return rt->screenRect();
    });
    StateDump::addContributor(dumpKeys);
}

} // namespace eng

#include "engine/ui/UiComponents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/DragEvents.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Toggle.hpp"

namespace eng {

void registerUiComponents() {
    // Each string is a key that scene files use, so changing one means changing the scenes that
    // mention it. A new interface component needs its own line here.
    ComponentRegistry& registry = ComponentRegistry::global();
    registry.add<Canvas>("Canvas");
    registry.add<RectTransform>("RectTransform");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<Toggle>("Toggle");
    registry.add<Slider>("Slider");
    registry.add<ScrollView>("ScrollView");
    registry.add<InputField>("InputField");
    registry.add<DragEvents>("DragEvents");
}

} // namespace eng

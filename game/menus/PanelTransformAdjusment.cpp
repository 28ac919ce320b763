#include "game/menus/PanelTransformAdjusment.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

void PanelTransformAdjusment::describe(eng::TypeBuilder<PanelTransformAdjusment>& t) {
    t.field("index", &PanelTransformAdjusment::index);
}

void PanelTransformAdjusment::Start() {
    auto* rect = getComponent<eng::RectTransform>();
    if (!rect) return;
    // The page must cover the real screen, so its size and offset are screen pixels
    // turned into the canvas' own units.
    const eng::Vec2 screen{static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())};
    const eng::Vec2 size = rect->screenToAnchored(screen);
    rect->setSizeDelta(size);
    rect->setAnchoredPosition({size.x * static_cast<float>(index), 0.f});
}

} // namespace game

/*
 * Spaces the pages with the same width factor the swiper turns by, so the two agree: at 1000
 * pixels and factor 1, they sit 0, 1000 and 2000 pixels along.
 */
#include "game/levelselect/MapPageLayout.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/device/Screen.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/levelselect/PageSwiper.hpp"

namespace game {

void MapPageLayout::Awake() {
    const float pageWidth = static_cast<float>(eng::Screen::width()) *
                            PageSwiper::widthFactorFor(eng::Screen::width(), eng::Screen::height());
    float index = 0.f;
    for (eng::GameObject* page : gameObject().children()) {
        eng::RectTransform* rect = page->getComponent<eng::RectTransform>();
        if (!rect) continue;
        const eng::Vec2 step = rect->screenToAnchored({pageWidth, 0.f});
        rect->setAnchoredPosition({step.x * index, rect->anchoredPosition().y});
        // Counted only for children with a rect, so the others leave no gap.
        index += 1.f;
    }
}

} // namespace game

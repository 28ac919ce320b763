/*
 * Each Update writes both end points into the line renderer on its own object.
 */
#include "game/controls/hintpinkgoolinerender.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void hintpinkgoolinerender::describe(eng::TypeBuilder<hintpinkgoolinerender>& t) {
    t.field("otherObject", &hintpinkgoolinerender::otherObject);
}

void hintpinkgoolinerender::Update() {
    // The lookup repeats until it succeeds, so a renderer added after the first frame is still
    // picked up.
    if (!line) line = gameObject().getComponent<eng::LineRenderer>();
    if (!line) return;
    line->setPositionCount(2);
    if (!otherObject) return;
    line->setPosition(0, transform().position());
    line->setPosition(1, otherObject->transform().position());
}

} // namespace game

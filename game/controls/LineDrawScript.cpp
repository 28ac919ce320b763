/*
 * Start looks up the line renderer on its own object and writes two positions into it once; if the
 * renderer or either end object is missing, it returns before touching the line.
 */
#include "game/controls/LineDrawScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void LineDrawScript::describe(eng::TypeBuilder<LineDrawScript>& t) {
    t.field("object1", &LineDrawScript::object1).field("object2", &LineDrawScript::object2);
}

void LineDrawScript::Start() {
    line = gameObject().getComponent<eng::LineRenderer>();
    if (!line || !object1 || !object2) return;
    line->setPositionCount(2);
    line->setPosition(0, object1->transform().position());
    line->setPosition(1, object2->transform().position());
}

} // namespace game

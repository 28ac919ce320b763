/*
 * Switches a token's graphics so that one side is seen at a time: the picture is enabled when the
 * text and star are disabled, and the reverse. A child that is missing or has no graphic is passed
 * over.
 */
#include "game/achievements/TokenFaces.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Graphic.hpp"
#include "game/achievements/ChildComponent.hpp"

namespace game {

void TokenFaces::describe(eng::TypeBuilder<TokenFaces>& t) {
    t.operation("showFront", &TokenFaces::showFront).operation("showBack", &TokenFaces::showBack);
}

namespace {
void showGraphic(const eng::GameObject& token, const char* child, bool shown) {
    if (auto* graphic = childComponent<eng::Graphic>(token, child)) graphic->setEnabled(shown);
}
} // namespace

void TokenFaces::show(bool back) {
    showGraphic(gameObject(), "Image", !back);
    showGraphic(gameObject(), "text", back);
    showGraphic(gameObject(), "star", back);
}

} // namespace game

#include "game/achievements/TokenFaces.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Graphic.hpp"

namespace game {
namespace {
void showGraphic(const eng::GameObject& token, const char* child, bool shown) {
    const eng::GameObject* part = token.findChild(child);
    if (eng::Graphic* graphic = part ? part->getComponent<eng::Graphic>() : nullptr) graphic->setEnabled(shown);
}
} // namespace

void TokenFaces::show(bool back) {
    showGraphic(gameObject(), "Image", !back);
    showGraphic(gameObject(), "text", back);
    showGraphic(gameObject(), "star", back);
}

} // namespace game

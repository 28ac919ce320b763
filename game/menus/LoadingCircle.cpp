#include "game/menus/LoadingCircle.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

namespace game {

void LoadingCircle::describe(eng::TypeBuilder<LoadingCircle>& t) {
    t.field("rotateSpeed", &LoadingCircle::rotateSpeed);
}

void LoadingCircle::Start() { rectComponent = getComponent<eng::RectTransform>(); }

void LoadingCircle::Update() {
    // Scaling by the frame time keeps the speed independent of frame rate: 200 degrees per second
    // over a 0.02 s frame is 4 degrees.
    if (rectComponent) rectComponent->transform().rotate({0.f, 0.f, rotateSpeed * eng::Time::deltaTime()});
}

} // namespace game

#include "game/props/Shake.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void Shake::describe(eng::TypeBuilder<Shake>& t) {
    t.field("camAnim", &Shake::camAnim).operation("CamShake", &Shake::CamShake);
}

void Shake::CamShake() {
    if (camAnim) camAnim->setTrigger("shake");
}

} // namespace game

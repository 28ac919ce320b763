#include "game/achievements/detectNewAchivment.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/Data.hpp"

namespace game {

void detectNewAchivment::describe(eng::TypeBuilder<detectNewAchivment>& t) {
    t.field("anim", &detectNewAchivment::anim)
        .field("Status", &detectNewAchivment::Status)
        .field("isActive", &detectNewAchivment::isActive)
        .operation("clicked", &detectNewAchivment::clicked);
}

void detectNewAchivment::Awake() { showIfNew(); }

// A challenge achieved while this scene is open shows the badge on the next frame.
void detectNewAchivment::Update() { showIfNew(); }

void detectNewAchivment::showIfNew() {
    Status = Data::isNewChallengeComplete();
    if (Status != 1 || isActive) return;
    isActive = true;
    if (anim) anim->setTrigger("start");
}

void detectNewAchivment::clicked() {
    if (Status != 1) return;
    isActive = false;
    if (anim) anim->setTrigger("end");
    // Clearing the store keeps the badge down: if it still read 1, the next update would find
    // isActive false and raise it again.
    Data::setNewChallengeComplete(0);
}

} // namespace game

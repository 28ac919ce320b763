#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class Animator;
} // namespace eng

namespace game {

// An enemy jelly that wanders inside its box and every few seconds winds up, turns angry
// and sprints from goo piece to goo piece, then calms down and wanders again. It watches
// only the pause flag, so it keeps going after the level is over.
class AngryJellyScript : public eng::Component {
public:
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    eng::Vec3 targetPosition;
    float normalSpeed = 1.f;
    float sprintingSpeed = 4.f;
    eng::Handle<eng::Animator> animator;
    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    eng::Handle<eng::GameObject> face;
    eng::PrefabName angryEffect;
    eng::Handle<eng::GameObject> topSpot;
    float timeBtweenMovments = 5.f;
    std::vector<eng::Handle<eng::GameObject>> goos;
    bool isAngry = false;
    float angryPhaseTime = 1.5f;

    static void describe(eng::TypeBuilder<AngryJellyScript>& t);

    void Start() override;
    void FixedUpdate() override;

    // A point of the wandering box at the jelly's own depth.
    eng::Vec3 GetRandomPoosition() const;
    // Where one of the goo pieces stands now; the jelly's own place when none is left.
    eng::Vec3 GetRandomTargetPosition() const;

private:
    void move();
    void moodTimer();
    void turnAngry();
};

} // namespace game

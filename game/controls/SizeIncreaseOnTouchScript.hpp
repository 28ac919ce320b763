#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class AudioSource;
} // namespace eng

namespace game {

class RandomPatrol;

// A goo that swells while the player holds a finger anywhere on the screen: it turns
// angry, stops patrolling and grows steadily; when the finger lifts it calms down and keeps
// its new size.
class SizeIncreaseOnTouchScript : public eng::Component {
public:
    float sizeIncrease = 1.f;
    eng::Vec3 sizeIncVector;
    eng::Vec3 newScale;
    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    eng::SpriteName angryGoo;
    eng::SpriteName happyGoo;
    eng::Handle<eng::GameObject> face;
    eng::Handle<eng::GameObject> body;
    eng::Handle<eng::AudioSource> expandSound;
    eng::Handle<RandomPatrol> randomPatrolScript;
    bool isTouchingScreen = false;

    static void describe(eng::TypeBuilder<SizeIncreaseOnTouchScript>& t);

    void Start() override;
    void Update() override;

private:
    void followFirstTouch();
    void turnAngry();
    void calmDown();
    void swell();
    void stopSound();
};

} // namespace game

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <deque>

namespace eng {
class Animator;
class AudioSource;
class Collider2D;
} // namespace eng

namespace game {

class GameMaster;
class HealthBarScript;

// The black hole of the last fight. Every few seconds it roams along one of three drawn
// paths, pulls every goo towards itself, or both, by the health its bar shows. A goo that
// touches it is swallowed and feeds it; laser hits shrink it. Its true health decides its
// death at once; the bar follows in hundredth steps and decides its own win when full.
class BlackHoleBossBehavior : public eng::Component {
public:
    float scalingAmount = 0.f;
    eng::Vec3 sizeIncVector{};
    eng::Handle<eng::GameObject> container;
    eng::Handle<eng::GameObject> healthBarObject;
    std::deque<eng::Routine> routineQueue;
    eng::Handle<HealthBarScript> healthBar;
    float health = 0.5f;
    float healthForThreadsSafety = 0.5f;
    float healthToReduceOrIncrease = 0.25f;
    eng::Handle<GameMaster> gm;
    bool isGameOverCalled = false;
    eng::PrefabName MindControlEffect;
    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    eng::Handle<eng::GameObject> face;
    eng::Handle<eng::GameObject> pe;
    float pullForce = 1.f;
    eng::Handle<eng::Animator> containerPatrolAnim;
    eng::PrefabName growPE;
    eng::PrefabName deathPe;
    float timerCounter = 1.f;
    eng::Handle<eng::AudioSource> mindControlSound;
    eng::Handle<eng::AudioSource> ouchSound;
    eng::Handle<eng::AudioSource> ouchSound2;
    eng::Handle<eng::AudioSource> swallowSound;
    eng::Handle<eng::AudioSource> swallowSound2;
    int lastOuchSound = 0;

    static void describe(eng::TypeBuilder<BlackHoleBossBehavior>& t);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // One laser hit.
    void getShot();
    void activateDeath();
    // Queue one grow or shrink of the container.
    void activateIncSize();
    void activateDecSize();
    void activateMindControl();
    void activatePatrol();
    void activatePatrol2();
    void activatePatrol3();

    // Timed routines: one grow or shrink, the queue that runs them one at a time, one pull.
    eng::Routine ScaleOverTime(float time, bool isInc);
    eng::Routine RoutineCoordinator();
    eng::Routine MindControl(float time);
    // Start moving the bar down or up by one hit's or swallow's share.
    void reduceHealthBar();
    void increaseHealthBar();

private:
    void act();
    void swallow(eng::GameObject& goo);
    void bossWon();
    void showHealth();
    void showFace(const eng::SpriteName& sprite);
    void playSound(eng::AudioSource* sound);
};

} // namespace game

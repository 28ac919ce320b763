#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class AudioSource;
} // namespace eng

namespace game {

class RandomPatrol;

// An enemy goo that wanders and, every seven or eight seconds, stops with an angry face and
// pulls every goo towards itself for two seconds. The first pull comes four seconds in.
class MindControlGoo : public eng::Component {
public:
    eng::SpriteName angryFace;
    eng::SpriteName happyFace;
    eng::Handle<eng::GameObject> face;
    bool isAngry = false;
    float timeBtweenMindControl = 4.f;
    float MindControlPhaseTime = 2.f;
    eng::PrefabName MindControlEffect;
    std::vector<eng::Handle<eng::GameObject>> goos;
    float pullForce = 1.f;
    eng::Handle<eng::GameObject> pe;
    eng::Handle<RandomPatrol> randomPatrolScript;
    eng::Handle<eng::AudioSource> mindControlSound;

    static void describe(eng::TypeBuilder<MindControlGoo>& t);

    void Start() override;
    void FixedUpdate() override;

private:
    void beginPull();
    void endPull();
    void showFace(const eng::SpriteName& sprite);
    void removeEffect();
};

} // namespace game

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class CapsuleCollider2D;
class Collider2D;
} // namespace eng

namespace game {

class GameMaster;

// A goo piece with a will of its own: it walks toward one of its targets, showing a mark
// on the one it heads for. A tap on it confuses it for a while: it stops, forgets its
// target and looks lost, then picks a target afresh. Like any goo piece, the level is lost
// when another goo piece or a projectile touches it.
class ZombieGooBehavourScript : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> goos;
    eng::Handle<eng::GameObject> face;
    eng::SpriteName normalFace;
    eng::SpriteName confusedFace;
    float speed = 2.f;
    eng::Handle<eng::GameObject> target;
    bool isHaveTarget = false;
    bool isConfused = false;
    float confusedPhaseTime = 2.f;
    float timeCounter = 0.f;
    eng::Handle<eng::CapsuleCollider2D> col;
    eng::Handle<GameMaster> gm;
    eng::PrefabName touchedEffect;
    eng::PrefabName deathEffect;
    eng::PrefabName TargetMark;
    eng::Handle<eng::GameObject> tempMark;

    static void describe(eng::TypeBuilder<ZombieGooBehavourScript>& t);

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

    // Confuses the goo, unless it is confused already.
    void touched();
    // One of the targets still in the level; nullptr when none is left.
    eng::GameObject* GetRandomTarget() const;
    // Shows the mark on the target (placing it when missing), or removes it.
    void controlMark(bool active);

private:
    bool died_ = false; // a goo dies on its first deadly touch only
    void answerTap();
    void chooseTarget();
};

} // namespace game

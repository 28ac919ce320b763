#pragma once
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/AssetName.hpp"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Collider2D;
class GameObject;
} // namespace eng

namespace game {

class Referee;

// What the goo behaviours share: the first touch as a world point, the physics point query
// under it, the deadly tags, and the way a goo dies.
class GooTouch {
public:
    // The first touch's position as a world point through the main camera.
    static eng::Vec2 worldPoint(eng::Vec2 screen);
    // The collider a finger lands on at a world point (nullptr for none): the physics point
    // query over the goo pieces and projectiles only, so a trigger area, a laser's range or a
    // loader lying over a goo never takes the touch from it.
    static eng::Collider2D* colliderAt(eng::Vec2 world);
    // Another goo piece or a projectile.
    static bool isDeadly(const eng::GameObject& other);
    // The device buzz on touch feedback, when the player has vibration on.
    static void vibrate(bool isVibrationOn);
    // Hides a dead goo: every sprite on it and its children, its capsule collider and its
    // line renderer; the object itself stays.
    static void hide(eng::GameObject& goo);
    // Takes every sound player on the goo: the first is the grab pop with the first pop clip,
    // the second is the death sound.
    static void takeSounds(eng::GameObject& goo, const std::vector<eng::SoundName>& popSrc,
                           const eng::SoundName& failSrc, std::vector<eng::Handle<eng::AudioSource>>& allSounds,
                           eng::Handle<eng::AudioSource>& pop, eng::Handle<eng::AudioSource>& fail);
    // The level keeps the look of the first goo it takes from the player (popped, swallowed or
    // fed to the last laser) for the loss panel.
    static void noteLost(const eng::GameObject& goo);
    // A goo's death: its sound, its effect, the lost level (noting the goo), and the goo
    // hidden; once, when
    // `died` is still false (a goo in a heap hears a touch from each of the others).
    static void die(bool& died, eng::GameObject& goo, eng::AudioSource* fail, const std::string& deathEffect, Referee* referee);
};

} // namespace game

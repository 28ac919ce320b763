#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Wanders inside a box with rests: goes straight to a random point, waits there a whole
// number of seconds (0 to 3, drawn with that point), then heads for the next. Every dash is
// announced: for the last `warningTime` of the rest (a shorter rest grows to it, and the
// first dash waits for it too) it shows `dashMark` on the spot it will dash to, so that a
// player has time to clear the way. The mark stays until it arrives.
class MoveAtRandomTimes : public eng::Component {
public:
    float minX = 0.f;
    float maxX = 0.f;
    float minY = 0.f;
    float maxY = 0.f;
    float speed = 1.f;
    eng::Vec3 targetPosition;
    float timeBtweenMovments = 0.f;
    eng::PrefabName dashMark;    // shown where it will dash to; may be empty
    float warningTime = 0.5f;    // seconds between the mark showing and the dash
    float warningLeft = 0.f;     // internal: seconds of the warning still to wait
    eng::Handle<eng::GameObject> mark; // internal: the mark shown now

    static void describe(eng::TypeBuilder<MoveAtRandomTimes>& t);

    void Start() override;
    void FixedUpdate() override;

    // A point drawn uniformly in the box, at the object's own depth.
    eng::Vec3 GetRandomPosition() const;
    // Whether it is holding still before a dash, its mark showing.
    bool warning() const { return warningLeft > 0.f; }

private:
    // Picks the next spot and starts the warning before the dash there.
    void announceDash();
    // Keeps the mark's line running from the mover to its spot.
    void drawWay();
    void removeMark();
};

} // namespace game

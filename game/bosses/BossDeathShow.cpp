#include "game/bosses/BossDeathShow.hpp"

#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/level/Data.hpp"
#include "game/play/ScreenShake.hpp"

#include <cmath>
#include <numbers>

namespace game {
namespace {
// The brightest a flash gets: bright enough to feel, never a white-out.
constexpr float kFlashAlpha = 0.55f;
} // namespace

void BossDeathShow::describe(eng::TypeBuilder<BossDeathShow>& t) {
    t.field("flash", &BossDeathShow::flash)
        .field("flashes", &BossDeathShow::flashes)
        .field("seconds", &BossDeathShow::seconds)
        .field("shakeStrength", &BossDeathShow::shakeStrength);
}

void BossDeathShow::Start() {
    if (Data::isMotionReduced()) {
        if (flash) flash->setEnabled(false);
        setEnabled(false);
        return;
    }
    ScreenShake::shakeCamera(shakeStrength, seconds);
}

void BossDeathShow::Update() {
    elapsed_ += eng::Time::unscaledDeltaTime();
    if (!flash) return;
    if (elapsed_ >= seconds) {
        flash->setEnabled(false);
        setEnabled(false);
        return;
    }
    // Each flash rises and falls once; they fade as the sequence goes on.
    const float pulse = std::sin(std::numbers::pi_v<float> * flashes * elapsed_ / seconds);
    eng::Color colour = flash->color;
    colour.a = kFlashAlpha * pulse * pulse * (1.f - elapsed_ / seconds);
    flash->color = colour;
}

} // namespace game

#include "engine/render/ParticleEffect.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/QualitySettings.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/LineRenderer.hpp"
#include "engine/render/VisibilitySystem.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

void ParticleEffect::describe(TypeBuilder<ParticleEffect>& t) {
    t.field("sprite", &ParticleEffect::sprite)
        .field("duration", &ParticleEffect::duration)
        .field("loop", &ParticleEffect::loop)
        .field("playOnAwake", &ParticleEffect::playOnAwake)
        .field("burstCount", &ParticleEffect::burstCount)
        .field("rateOverTime", &ParticleEffect::rateOverTime)
        .field("maxParticles", &ParticleEffect::maxParticles)
        .field("lifetime", &ParticleEffect::lifetime)
        .field("startSpeed", &ParticleEffect::startSpeed)
        .field("direction", &ParticleEffect::direction)
        .field("spread", &ParticleEffect::spread)
        .field("gravity", &ParticleEffect::gravity)
        .field("emitBox", &ParticleEffect::emitBox)
        .field("startColors", &ParticleEffect::startColors)
        .field("colorOverLifeStart", &ParticleEffect::colorOverLifeStart)
        .field("colorOverLifeEnd", &ParticleEffect::colorOverLifeEnd)
        .field("startSize", &ParticleEffect::startSize)
        .field("sizeOverLifeStart", &ParticleEffect::sizeOverLifeStart)
        .field("sizeOverLifeEnd", &ParticleEffect::sizeOverLifeEnd)
        .field("startRotation", &ParticleEffect::startRotation)
        .field("angularSpeed", &ParticleEffect::angularSpeed)
        .field("stopAction", &ParticleEffect::stopAction)
        .field("sortingOrder", &ParticleEffect::sortingOrder)
        .operation("Play", &ParticleEffect::play)
        .operation("Stop", &ParticleEffect::stop);
}

namespace {

constexpr float kDegrees = 3.14159265f / 180.f;

// Drawn sizes snap to steps of 10%, so particles that grow or shrink reuse a handful of
// rasterised sprites instead of asking for a new one every frame.
float snapped(float pixels) {
    static const float kStep = std::log(1.1f);
    // Steps are even in the logarithm: 100 pixels is 48.3 steps, rounds to 48 and gives about 97.
    // Sizes below one pixel pass through, which also keeps zero away from the logarithm.
    return pixels < 1.f ? pixels : std::exp(std::round(std::log(pixels) / kStep) * kStep);
}

} // namespace

void ParticleEffect::Awake() { gameObject().scene().system<VisibilitySystem>(); }

void ParticleEffect::OnEnable() {
    if (playOnAwake) play();
}

void ParticleEffect::play() {
    random_.seed(static_cast<std::uint32_t>(Random::cosmeticInt(0, std::numeric_limits<int>::max())));
    emitting_ = true;
    played_ = true;
    elapsed_ = 0.f;
    rateDebt_ = 0.f;
    emitted_ = 0;
    emitCycleBurst();
}

void ParticleEffect::stop() { emitting_ = false; }

int ParticleEffect::scaled(float count) { return static_cast<int>(std::lround(count * QualitySettings::particleShare())); }

void ParticleEffect::emitCycleBurst() {
    // A small share can round the burst to 0, so at least one is asked for: 10 at a share of 0.04
    // is 0.4, and 1 is thrown.
    if (burstCount > 0) emit(std::max(1, scaled(static_cast<float>(burstCount))));
}

float ParticleEffect::pick(Vec2 range) {
    if (range.y <= range.x) return range.x;
    return range.x + (range.y - range.x) * Random::unit(random_);
}

void ParticleEffect::emit(int count) {
    const Vec3 origin = transform().position();
    const float turn = transform().rotationZ();
    const float scale = std::fabs(transform().lossyScale().x);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        Vec2 half = emitBox * 0.5f;
        p.position = origin.xy() + Vec2{pick({-half.x, half.x}), pick({-half.y, half.y})};
        float angle = (direction + turn + pick({-spread * 0.5f, spread * 0.5f})) * kDegrees;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(startSpeed);
        p.lifetime = std::max(pick(lifetime), 0.01f);
        p.size = pick(startSize) * scale;
        p.angle = pick(startRotation);
        p.spin = pick(angularSpeed);
        p.color = startColors.empty()
                      ? Color::white()
                      : startColors[Random::below(random_, static_cast<std::uint32_t>(startColors.size()))];
        particles_.push_back(p);
        ++emitted_;
    }
}

void ParticleEffect::Update() {
    const float dt = Time::deltaTime();
    // Existing particles move first, so those thrown out below begin this frame at their starting
    // place with age 0.
    simulate(dt);
    if (emitting_) {
        float before = elapsed_;
        elapsed_ += dt;
        // The stream flows only within the cycle's duration.
        float flowing = std::max(0.f, std::min(elapsed_, duration) - before);
        rateDebt_ += flowing * rateOverTime * QualitySettings::particleShare();
        // Whole particles are thrown and the fraction waits: a debt of 2.7 throws 2 and carries
        // 0.7, so low rates work at any frame rate.
        int owed = static_cast<int>(rateDebt_);
        rateDebt_ -= static_cast<float>(owed);
        emit(owed);
        if (elapsed_ >= duration) {
            if (loop) {
                // Time past the end carries over, so 1.1 of 1 becomes 0.1. A zero duration skips
                // fmod, which would give NaN. One burst follows, however many cycles a long frame
                // spans.
                elapsed_ = duration > 0.f ? std::fmod(elapsed_, duration) : 0.f;
                emitCycleBurst();
            } else {
                emitting_ = false;
            }
        }
    }
    // played_ keeps the stop action from running before the first play() or again on later frames.
    if (played_ && !isPlaying()) finish();
}

void ParticleEffect::simulate(float dt) {
    std::erase_if(particles_, [dt](Particle& p) {
        p.age += dt;
        return p.age >= p.lifetime;
    });
    for (Particle& p : particles_) {
        // Velocity changes before position, so this frame's gravity already counts in this frame's
        // step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
}

void ParticleEffect::finish() {
    played_ = false;
    if (stopAction == StopAction::Destroy) gameObject().scene().destroy(gameObject());
    else if (stopAction == StopAction::Disable) gameObject().setActive(false);
}

float ParticleEffect::sizeOf(const Particle& p) const {
    float t = p.age / p.lifetime;
    return p.size * (sizeOverLifeStart + (sizeOverLifeEnd - sizeOverLifeStart) * t);
}

Color ParticleEffect::colorOf(const Particle& p) const {
    return p.color * Color::lerp(colorOverLifeStart, colorOverLifeEnd, p.age / p.lifetime);
}

void ParticleEffect::draw(RenderContext& ctx, const Camera& camera) {
    if (sprite.empty()) return;
    for (const Particle& p : particles_) {
        float side = snapped(sizeOf(p) * camera.pixelsPerUnit());
        Vec2 c = camera.worldToScreenPoint({p.position, 0.f}).xy();
        ctx.drawSprite(sprite.name, {c.x - side * 0.5f, c.y - side * 0.5f, side, side}, p.angle, colorOf(p));
    }
}

ScreenRect ParticleEffect::screenRect(const Camera& camera) const {
    std::vector<Vec2> points;
    float widest = 0.f;
    for (const Particle& p : particles_) {
        points.push_back(camera.worldToScreenPoint({p.position, 0.f}).xy());
        widest = std::max(widest, sizeOf(p));
    }
    // With no particle alive the box is the object's own point, at zero size, rather than the
    // default rectangle bounds() gives for an empty list.
    if (points.empty()) points.push_back(camera.worldToScreenPoint(transform().position()).xy());
    return LineRenderer::bounds(points, widest * camera.pixelsPerUnit());
}

} // namespace eng

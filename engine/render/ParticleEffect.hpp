#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/render/WorldDrawable.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <random>
#include <string>
#include <vector>

namespace eng {

// What happens once a non-looping effect has no particle left: nothing, the object is
// deactivated, or the object is removed.
enum class StopAction { None, Disable, Destroy };

// A burst and/or a stream of small sprites flying out from the object: confetti, pops,
// smoke, sparks. Ranges are [min, max] and each particle draws its values from them. Each
// play seeds the effect's own generator from the game's, so a run repeats, and how many
// particles the quality allows never changes what the game's own draws come up with. A particle starts with one of
// `startColors` and `startSize`, and over its life its colour is multiplied by a ramp from
// `colorOverLifeStart` to `colorOverLifeEnd` and its size by one from `sizeOverLifeStart`
// to `sizeOverLifeEnd`. Counts shrink with the graphics quality's particle share. Runs in
// game time, so a pause freezes it.
class ParticleEffect : public WorldDrawable {
public:
    SpriteName sprite{"particle_circle"};
    // Seconds of emission; a looping effect starts over after each.
    float duration = 1.f;
    bool loop = false;
    bool playOnAwake = true;
    // Particles thrown out at once when a cycle starts, and per second during it.
    int burstCount = 10;
    float rateOverTime = 0.f;
    int maxParticles = 500;
    Vec2 lifetime{1.f, 1.f};
    Vec2 startSpeed{2.f, 4.f};
    // The throwing direction in degrees (90 is up, turned with the object) and the width of
    // the cone around it (360 throws every way).
    float direction = 90.f;
    float spread = 360.f;
    // Downward pull in world units per second squared.
    float gravity = 0.f;
    // Particles start anywhere in a box this size around the object.
    Vec2 emitBox{0.f, 0.f};
    std::vector<Color> startColors{Color::white()};
    Color colorOverLifeStart = Color::white();
    Color colorOverLifeEnd{1.f, 1.f, 1.f, 0.f};
    // World units across.
    Vec2 startSize{0.2f, 0.2f};
    float sizeOverLifeStart = 1.f;
    float sizeOverLifeEnd = 1.f;
    // Degrees at birth and per second.
    Vec2 startRotation{0.f, 0.f};
    Vec2 angularSpeed{0.f, 0.f};
    StopAction stopAction = StopAction::None;

    static void describe(TypeBuilder<ParticleEffect>& t);

    // Starts emitting from the beginning (the burst comes at once).
    void play();
    // Stops emitting; the particles in the air live out their lives.
    void stop();
    // Removes every particle.
    void clear() { particles_.clear(); }
    // Throws out `count` particles now, whatever the quality.
    void emit(int count);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Particles thrown out since play().
    int emittedCount() const { return emitted_; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void draw(RenderContext& ctx, const Camera& camera) override;
    ScreenRect screenRect(const Camera& camera) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0.f;
        float lifetime = 1.f;
        float size = 1.f;
        float angle = 0.f;
        float spin = 0.f;
        Color color;
    };
    // `count` scaled by the quality's particle share; a burst keeps at least one.
    static int scaled(float count);
    void emitCycleBurst();
    void simulate(float dt);
    void finish();
    float sizeOf(const Particle& p) const;
    Color colorOf(const Particle& p) const;
    // A value from a [min, max] range.
    float pick(Vec2 range);

    std::vector<Particle> particles_;
    bool emitting_ = false;
    float elapsed_ = 0.f;   // seconds into the current cycle
    float rateDebt_ = 0.f;  // particles owed to the stream, fractional
    int emitted_ = 0;
    bool played_ = false;   // since play(), until the stop action has run
    std::mt19937 random_;
};

} // namespace eng

template <>
struct eng::EnumNames<eng::StopAction> {
    static constexpr const char* names[] = {"none", "disable", "destroy"};
};

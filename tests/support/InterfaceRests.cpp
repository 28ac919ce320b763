#include "support/InterfaceRests.hpp"

#include "engine/ads/AdNetwork.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inspect/ScreenRects.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/render/Camera.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Services.hpp"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace {
struct Piece {
    const char* path;
    const char* name;
};
constexpr Piece kPieces[] = {{"Canvas/LevelIndex", "the level label"},
                             {"Canvas/ClockBadge", "the clock"},
                             {"Canvas/MovesCounter", "the moves label"},
                             {"Canvas/PauseButton", "the pause button"}};

float overlapArea(const eng::ScreenRect& a, const eng::ScreenRect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 0.f && h > 0.f ? w * h : 0.f;
}

std::string where(eng::Vec2 at) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.2f, %.2f)", at.x, at.y);
    return text;
}
} // namespace

InterfaceRests::InterfaceRests(eng::Engine& engine) : engine_(engine) {
    for (const Piece& piece : kPieces) {
        const eng::GameObject* object = engine.activeScene().findByPath(piece.path);
        const auto rect = object ? eng::ScreenRects::of(*object) : std::nullopt;
        if (!rect) throw std::runtime_error(std::string("the level shows no ") + piece.path);
        covered_.push_back({piece.name, *rect});
    }
    // The level's banner is made hidden and shows, where it was made, while the game is paused.
    const nlohmann::json ads = engine.services().ads->describe();
    for (const auto& banner : ads["banners"]) {
        const auto& r = banner["rect"];
        covered_.push_back({"the banner shown while paused", {r[0], r[1], r[2], r[3]}});
    }
}

const InterfaceRests::Covered* InterfaceRests::hiding(const eng::ScreenRect& box) const {
    for (const Covered& c : covered_)
        if (overlapArea(box, c.rect) >= kHiddenPart * box.w * box.h) return &c;
    return nullptr;
}

void InterfaceRests::watch(long frame) {
    const eng::Camera* camera = eng::Camera::mainOf(engine_.activeScene());
    if (!camera) return;
    std::map<long, Stay> still;
    for (eng::GameObject* goo : engine_.activeScene().findAllWithTag("Bubbles")) {
        eng::Collider2D* body = goo->getComponent<eng::Collider2D>();
        if (!goo->activeInHierarchy() || !body || !body->enabled()) continue;
        const eng::Vec2 at = body->bounds().center();
        const Covered* under = hiding(camera->worldToScreenRect(at, body->bounds().size()));
        if (!under) continue;
        const auto before = stays_.find(goo->instanceId());
        Stay stay = before != stays_.end() && before->second.under == under->name &&
                            (at - before->second.from).length() <= kWander
                        ? before->second
                        : Stay{at, frame, under->name};
        if (!firstRest_ && frame - stay.since + 1 >= kRestFrames)
            firstRest_ = "a goo rested under " + stay.under + " at " + where(stay.from) + " from frame " +
                         std::to_string(stay.since) + " to " + std::to_string(frame);
        still.emplace(goo->instanceId(), stay);
    }
    stays_ = std::move(still);
}

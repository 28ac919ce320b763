#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace eng {
namespace {

// How far past its rectangle a call may reach: SDL cuts float places to whole pixels, and a
// turned picture is made a little larger than the box around it.
constexpr float kMargin = 2.f;
constexpr float kTurnedMargin = 3.f;
// Calls matched further apart than this in two frames count as changed.
constexpr std::size_t kLookAhead = 16;

bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

bool sameRect(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    return a.has_value() == b.has_value() && (!a || sameRect(*a, *b));
}

bool sameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

long long area(const SDL_Rect& r) { return empty(r) ? 0 : static_cast<long long>(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

bool overlap(const SDL_Rect& a, const SDL_Rect& b) { return !empty(intersect(a, b)); }

// The whole pixels covering x0..x1 × y0..y1 and `margin` more on every side.
SDL_Rect covering(float x0, float y0, float x1, float y1, float margin) {
    const int left = static_cast<int>(std::floor(x0 - margin)), top = static_cast<int>(std::floor(y0 - margin));
    const int right = static_cast<int>(std::ceil(x1 + margin)), bottom = static_cast<int>(std::ceil(y1 + margin));
    return {left, top, right - left, bottom - top};
}

SDL_Rect reachOf(const DrawCommand& c, int screenW, int screenH) {
    switch (c.kind) {
    case DrawCommand::Kind::Clear:
        return {0, 0, screenW, screenH};
    case DrawCommand::Kind::Fill:
        return covering(c.place.x, c.place.y, c.place.x + c.place.w, c.place.y + c.place.h, kMargin);
    case DrawCommand::Kind::Copy: {
        if (c.degrees == 0.0)
            return covering(c.place.x, c.place.y, c.place.x + c.place.w, c.place.y + c.place.h, kMargin);
        // SDL turns about the centre of the place.
        const double radians = c.degrees * 3.14159265358979 / 180.0;
        const float cs = static_cast<float>(std::fabs(std::cos(radians))), sn = static_cast<float>(std::fabs(std::sin(radians)));
        const float halfW = 0.5f * (cs * c.place.w + sn * c.place.h), halfH = 0.5f * (sn * c.place.w + cs * c.place.h);
        const float midX = c.place.x + 0.5f * c.place.w, midY = c.place.y + 0.5f * c.place.h;
        return covering(midX - halfW, midY - halfH, midX + halfW, midY + halfH, kTurnedMargin);
    }
    case DrawCommand::Kind::Geometry: {
        float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
        for (const SDL_Vertex& v : c.vertices) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        if (c.vertices.empty()) return {};
        // Far-off vertices are held to the screen's neighbourhood before turning into pixels.
        const float w = static_cast<float>(screenW), h = static_cast<float>(screenH);
        return covering(std::clamp(x0, -w, 2.f * w), std::clamp(y0, -h, 2.f * h), std::clamp(x1, -w, 2.f * w),
                        std::clamp(y1, -h, 2.f * h), kMargin);
    }
    }
    return {0, 0, screenW, screenH};
}

// Adds `r` to areas that never overlap, joining it with every area it meets.
void absorb(std::vector<SDL_Rect>& areas, SDL_Rect r) {
    for (std::size_t i = 0; i < areas.size();) {
        if (overlap(areas[i], r)) {
            r = unite(r, areas[i]);
            areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    areas.push_back(r);
}

// Joins the two areas whose union adds the least, until no more than `most` are left.
void joinDownTo(std::vector<SDL_Rect>& areas, std::size_t most) {
    while (areas.size() > most) {
        std::size_t bestA = 0, bestB = 1;
        long long bestAdded = std::numeric_limits<long long>::max();
        for (std::size_t a = 0; a < areas.size(); ++a)
            for (std::size_t b = a + 1; b < areas.size(); ++b) {
                const long long added = area(unite(areas[a], areas[b])) - area(areas[a]) - area(areas[b]);
                if (added < bestAdded) bestA = a, bestB = b, bestAdded = added;
            }
        const SDL_Rect joined = unite(areas[bestA], areas[bestB]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestB));
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestA));
        absorb(areas, joined);
    }
}

} // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    return kind == o.kind && picture == o.picture && sameRect(source, o.source) && place.x == o.place.x &&
           place.y == o.place.y && place.w == o.place.w && place.h == o.place.h && degrees == o.degrees &&
           flip == o.flip && sameColour(colour, o.colour) && blend == o.blend && sameRect(clip, o.clip) &&
           vertices.size() == o.vertices.size() && indices == o.indices &&
           (vertices.empty() || std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(SDL_Vertex)) == 0);
}

void DrawList::add(DrawCommand command, int screenW, int screenH) {
    SDL_Rect reach = intersect(reachOf(command, screenW, screenH), {0, 0, screenW, screenH});
    if (command.clip) reach = intersect(reach, *command.clip);
    command.bounds = reach;
    commands_.push_back(std::move(command));
}

// The calls of both frames are matched in order, skipping a few that one frame has and the
// other lacks; every call left unmatched marks what it touches. A pixel outside all of those
// is drawn by the same calls in the same order in both frames, so it stays as it is.
std::optional<std::vector<SDL_Rect>> DrawList::changedSince(const DrawList& before, int screenW, int screenH) const {
    const std::vector<DrawCommand>& was = before.commands_;
    const std::vector<DrawCommand>& now = commands_;
    std::vector<SDL_Rect> areas;
    const auto mark = [&areas](const DrawCommand& c) {
        if (!empty(c.bounds)) absorb(areas, c.bounds);
    };
    // How many calls of `from`, starting at `at`, come before one equal to `wanted`.
    const auto skipTo = [](const std::vector<DrawCommand>& from, std::size_t at, const DrawCommand& wanted) {
        for (std::size_t k = 1; k <= kLookAhead && at + k < from.size(); ++k)
            if (from[at + k] == wanted) return k;
        return std::size_t{0};
    };
    std::size_t i = 0, j = 0;
    while (i < was.size() || j < now.size()) {
        if (i < was.size() && j < now.size()) {
            if (was[i] == now[j]) {
                ++i, ++j;
                continue;
            }
            if (const std::size_t gone = skipTo(was, i, now[j])) {
                for (std::size_t k = 0; k < gone; ++k) mark(was[i + k]);
                i += gone;
                continue;
            }
            if (const std::size_t added = skipTo(now, j, was[i])) {
                for (std::size_t k = 0; k < added; ++k) mark(now[j + k]);
                j += added;
                continue;
            }
        }
        if (i < was.size()) mark(was[i++]);
        if (j < now.size()) mark(now[j++]);
    }
    joinDownTo(areas, kMostAreas);
    long long changed = 0;
    for (const SDL_Rect& r : areas) changed += area(r);
    if (static_cast<double>(changed) > kWholeShare * static_cast<double>(screenW) * screenH) return std::nullopt;
    return areas;
}

} // namespace eng

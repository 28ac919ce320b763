// A window that keeps its pixels redraws only where a frame differs from the last one: the
// areas found must hold every pixel that may have changed, and little else.
#include "engine/render/DrawList.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using eng::DrawCommand;
using eng::DrawList;

constexpr int kW = 1280, kH = 720;

DrawCommand copy(std::uint64_t picture, float x, float y, float w = 100.f, float h = 100.f) {
    DrawCommand c;
    c.picture = picture;
    c.place = {x, y, w, h};
    return c;
}

DrawCommand clearScreen() {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Clear;
    c.colour = {20, 30, 40, 255};
    return c;
}

DrawList listOf(const std::vector<DrawCommand>& commands) {
    DrawList list;
    for (const DrawCommand& c : commands) list.add(c, kW, kH);
    return list;
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool coveredBy(const SDL_Rect& r, const std::vector<SDL_Rect>& areas) {
    for (const SDL_Rect& a : areas)
        if (inside(r, a)) return true;
    return false;
}

// A scene of a background, a few pictures and a panel, as a frame draws it.
std::vector<DrawCommand> scene() {
    return {clearScreen(), copy(1, 0, 0, kW, kH), copy(2, 100, 100), copy(3, 400, 300), copy(4, 900, 500),
            copy(5, 1000, 50, 200, 40)};
}

using Edit = std::function<void(std::vector<DrawCommand>&)>;

struct ChangeCase {
    const char* what;
    Edit both;   // made to both frames
    Edit change; // made to the second frame only
    // Places that must lie inside the changed areas (SDL pixels), and places that must not.
    std::vector<SDL_Rect> changed;
    std::vector<SDL_Rect> untouched;
    bool whole = false;
};

TEST(DrawList, TheChangedAreasHoldWhatChangedAndLeaveTheRestAlone) {
    const SDL_Rect first{100, 100, 100, 100}, second{400, 300, 100, 100}, third{900, 500, 100, 100};
    const Edit none = [](auto&) {};
    const Edit clipLast = [](auto& f) { f[5].clip = SDL_Rect{1000, 50, 100, 40}; };
    const ChangeCase cases[] = {
        {"the same frame again", none, none, {}, {first, second, third}},
        {"a picture moved", none, [](auto& f) { f[3].place.x += 30.f; }, {second, {430, 300, 100, 100}}, {first, third}},
        {"a picture turned", none, [](auto& f) { f[2].degrees = 30.0; }, {{79, 79, 142, 142}}, {second, third}},
        {"a picture retinted", none, [](auto& f) { f[4].colour.a = 128; }, {third}, {first, second}},
        {"a picture made anew at the same place", none, [](auto& f) { f[2].picture = 99; }, {first}, {second, third}},
        {"a picture added among the others", none,
         [](auto& f) { f.insert(f.begin() + 3, copy(7, 600, 600, 50, 50)); }, {{600, 600, 50, 50}}, {first, second, third}},
        {"a picture gone", none, [](auto& f) { f.erase(f.begin() + 3); }, {second}, {first, third}},
        {"a clipped picture moved inside its clip", clipLast, [](auto& f) { f[5].place.x -= 50.f; },
         {{1000, 50, 100, 40}}, {first, second, third, {1101, 50, 99, 40}}},
        {"the background changed", none, [](auto& f) { f[1].picture = 98; }, {}, {}, true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<DrawCommand> was = scene();
        c.both(was);
        std::vector<DrawCommand> now = was;
        c.change(now);
        const auto areas = listOf(now).changedSince(listOf(was), kW, kH);
        ASSERT_EQ(areas.has_value(), !c.whole);
        if (!areas) continue;
        for (const SDL_Rect& r : c.changed) EXPECT_TRUE(coveredBy(r, *areas)) << r.x << "," << r.y;
        for (const SDL_Rect& r : c.untouched) {
            for (const SDL_Rect& a : *areas) EXPECT_FALSE(SDL_HasIntersection(&r, &a)) << r.x << "," << r.y;
        }
        if (c.changed.empty()) {
            EXPECT_TRUE(areas->empty());
        }
    }
}

TEST(DrawList, ManyScatteredChangesAreGatheredIntoAFewAreasThatNeverOverlap) {
    std::vector<DrawCommand> was{clearScreen()}, now{clearScreen()};
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>(30 * i), y = static_cast<float>((i * 97) % 600);
        was.push_back(copy(10 + i, x, y, 20.f, 20.f));
        now.push_back(copy(10 + i, x, y + 5.f, 20.f, 20.f));
    }
    const auto areas = listOf(now).changedSince(listOf(was), kW, kH);
    ASSERT_TRUE(areas);
    EXPECT_LE(areas->size(), DrawList::kMostAreas);
    for (std::size_t a = 0; a < areas->size(); ++a) {
        for (std::size_t b = a + 1; b < areas->size(); ++b) EXPECT_FALSE(SDL_HasIntersection(&(*areas)[a], &(*areas)[b]));
    }
    for (std::size_t i = 1; i < now.size(); ++i) {
        EXPECT_TRUE(coveredBy(listOf({was[i]}).commands()[0].bounds, *areas)) << i;
        EXPECT_TRUE(coveredBy(listOf({now[i]}).commands()[0].bounds, *areas)) << i;
    }
}

TEST(DrawList, WhatACallMayTouchReachesPastItsPlaceAndStaysOnTheScreen) {
    const DrawList list = listOf({copy(1, 10.4f, 20.6f, 50.f, 30.f), copy(2, -50.f, -50.f), copy(3, 2000.f, 0.f)});
    const SDL_Rect& placed = list.commands()[0].bounds;
    EXPECT_TRUE(inside({10, 20, 51, 31}, placed));
    EXPECT_TRUE(inside(placed, {5, 15, 62, 42}));
    EXPECT_TRUE(inside(list.commands()[1].bounds, {0, 0, kW, kH}));
    EXPECT_EQ(list.commands()[2].bounds.w * list.commands()[2].bounds.h, 0);
}

} // namespace

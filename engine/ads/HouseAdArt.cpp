/*
 * Draws the built-in advertisements with sprites, filled rectangles and text. Banners get a wide
 * or a tall layout by their shape; the two full-screen kinds share a backdrop, a centred card and
 * a row of pictures. Sizes are fractions of the banner or card, so a layout scales with the
 * screen. Coordinates grow upward from the bottom-left, and later calls paint over earlier ones,
 * so the order of the drawing calls matters. Nothing is remembered between frames: progress and
 * remaining time come in as arguments.
 */
#include "engine/ads/HouseAdArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace eng {
namespace {
constexpr const char* kFont = "Comfortaa";
const Color kInk = Color::rgb255(255, 255, 255);
const Color kSoftInk = Color::rgb255(214, 220, 255);
const Color kNight = Color::rgb255(10, 9, 32);

// An empty face string makes picture() draw the icon alone.
const std::array<HouseAdArt::Creative, 3> kCreatives{{
    {"60 levels of goo", "Keep the goo apart - 60 levels!", "Drag your goo clear of danger and open all four pages of the map.",
     "Play the map", "goo_pink", "face_happy", Color::rgb255(255, 112, 170)},
    {"24 challenges", "24 challenges, 118 bonus stars", "Zero-move wins, streaks and boss records: collect every medal.",
     "See challenges", "icon_trophy", "", Color::rgb255(255, 196, 64)},
    {"Top of the board", "Climb the leaderboard!", "Every star you earn lifts your name on the online leaderboard.",
     "Go for the top", "menu_icon_leaderboard", "", Color::rgb255(110, 214, 255)},
}};

// A sprite with a face over it, when it has one.
void picture(RenderContext& ctx, const std::string& sprite, const std::string& face, const ScreenRect& r) {
    ctx.drawSprite(sprite, r);
    if (!face.empty()) ctx.drawSprite(face, r);
}

// Rounds to whole pixels but never below 1, so a tiny banner does not ask for a font of size 0:
// 0.3 gives 1.
int px(float v) { return std::max(1, static_cast<int>(std::lround(v))); }

ScreenRect inset(const ScreenRect& r, float by) { return {r.x + by, r.y + by, r.w - 2 * by, r.h - 2 * by}; }

// The small "Ad" tag every placement carries.
void adTag(RenderContext& ctx, Vec2 topLeft, float height) {
    const float w = height * 1.9f;
    // The tag hangs down from the given corner, so its height is subtracted to reach the bottom
    // edge.
    const ScreenRect tag{topLeft.x, topLeft.y - height, w, height};
    ctx.fillRect(tag, Color::rgb255(255, 204, 0));
    ctx.drawText("Ad", kFont, px(height * 0.72f), Color::rgb255(40, 30, 0), tag);
}

void pill(RenderContext& ctx, const ScreenRect& rect, const std::string& text) {
    ctx.drawSprite("button_green", rect);
    // The text rectangle is the button's own, raised by 6% of its height.
    ctx.drawText(text, kFont, px(rect.h * 0.38f), kInk, {rect.x, rect.y + rect.h * 0.06f, rect.w, rect.h});
}

void wideBanner(RenderContext& ctx, const ScreenRect& r, const HouseAdArt::Creative& c) {
    // Widths here are multiples of the height, so the icon and button keep their proportions and
    // the text takes what is left between them.
    const float h = r.h;
    ctx.drawSprite("ad_banner_wide", r);
    picture(ctx, c.icon, c.face, {r.x + h * 0.55f, r.y + h * 0.1f, h * 0.8f, h * 0.8f});
    const ScreenRect button{r.x + r.w - h * 3.6f, r.y + h * 0.12f, h * 3.3f, h * 0.76f};
    // Starts 0.2 h after the icon and ends 0.2 h before the button. For a 640 x 100 banner at x =
    // 0 the icon ends at 135, the text runs from 155 to 260 and the button from 280 to 610.
    const ScreenRect text{r.x + h * 1.55f, r.y, button.x - r.x - h * 1.75f, h};
    ctx.drawText(c.line, kFont, px(h * 0.46f), kInk, text, -1, 0);
    pill(ctx, button, "Play");
    adTag(ctx, {r.x, r.y + h}, h * 0.36f);
}

void tallBanner(RenderContext& ctx, const ScreenRect& r, const HouseAdArt::Creative& c) {
    const float w = r.w;
    ctx.drawSprite("ad_banner_tall", r);
    const float size = w * 0.62f;
    // The icon is centred, with its top edge 0.3 w below the banner's top, which leaves room for
    // the tag of height 0.16 w.
    picture(ctx, c.icon, c.face, {r.x + (w - size) * 0.5f, r.y + r.h - w * 0.3f - size, size, size});
    const ScreenRect text{r.x + w * 0.08f, r.y + r.h * 0.3f, w * 0.84f, r.h * 0.34f};
    ctx.drawText(c.headline, kFont, px(w * 0.16f), kInk, text, 0, 0, true);
    pill(ctx, {r.x + w * 0.1f, r.y + w * 0.12f, w * 0.8f, w * 0.3f}, "Play");
    adTag(ctx, {r.x, r.y + r.h}, w * 0.16f);
}

// The card of a full-screen ad, centred and as large as the screen lets a 4:3 card be.
ScreenRect card(RenderContext& ctx) {
    const float sw = static_cast<float>(ctx.width()), sh = static_cast<float>(ctx.height());
    // The tighter limit wins: 84% of the screen's height, or 66% of its width turned into a 4:3
    // height. On 1280 x 720 that is min(604.8, 633.6), a card of 806.4 x 604.8; on 720 x 1280 the
    // width decides, giving 475.2 x 356.4.
    const float h = std::min(sh * 0.84f, sw * 0.66f * 0.75f), w = h / 0.75f;
    return {(sw - w) * 0.5f, (sh - h) * 0.5f, w, h};
}

void backdrop(RenderContext& ctx) {
    // The solid fill comes first, so the night colour shows wherever the sprite is transparent.
    ctx.fillRect({0, 0, static_cast<float>(ctx.width()), static_cast<float>(ctx.height())}, kNight);
    ctx.drawSprite("ad_backdrop", {0, 0, static_cast<float>(ctx.width()), static_cast<float>(ctx.height())});
}

// The ad's picture above the headline: its icon between two happy goo friends.
void hero(RenderContext& ctx, const ScreenRect& c, const std::string& icon, const std::string& face) {
    const float size = c.h * 0.2f, big = size * 1.25f, gap = size * 0.25f;
    const float middle = c.x + c.w * 0.5f, base = c.y + c.h * 0.6f;
    picture(ctx, icon, face, {middle - big * 0.5f, base, big, big});
    const std::array<std::pair<const char*, float>, 2> friends{{{"goo_green", -1.f}, {"goo_yellow", 1.f}}};
    for (const auto& [goo, side] : friends) {
        // The side of -1 or 1 mirrors the friend around the middle; subtracting half its size
        // turns the centre into a left edge. With a card 600 high, size is 120, big 150 and gap
        // 30, so the centres lie 75 + 30 + 60 = 165 from the middle.
        const ScreenRect r{middle + side * (big * 0.5f + gap + size * 0.5f) - size * 0.5f, base, size, size};
        picture(ctx, goo, "face_happy", r);
    }
}
} // namespace

const HouseAdArt::Creative& HouseAdArt::creativeFor(int adId) {
    // The choice depends only on the id, so an ad keeps its creative from frame to frame. Ids 1, 2
    // and 3 take entries 1, 2 and 0.
    return kCreatives[static_cast<size_t>(std::abs(adId)) % kCreatives.size()];
}

void HouseAdArt::banner(RenderContext& ctx, const ScreenRect& rect, const Creative& creative) {
    // A square banner takes the wide layout.
    if (rect.w >= rect.h)
        wideBanner(ctx, rect, creative);
    else
        tallBanner(ctx, rect, creative);
}

void HouseAdArt::interstitial(RenderContext& ctx, const Creative& c) {
    backdrop(ctx);
    const ScreenRect r = card(ctx);
    // The panel must follow the backdrop and precede the contents, or it would cover them.
    ctx.drawSprite("panel", r);
    hero(ctx, r, c.icon, c.face);
    ctx.drawText(c.headline, kFont, px(r.h * 0.085f), c.accent, {r.x, r.y + r.h * 0.44f, r.w, r.h * 0.13f});
    ctx.drawText(c.body, kFont, px(r.h * 0.042f), kSoftInk, inset({r.x, r.y + r.h * 0.27f, r.w, r.h * 0.17f}, r.w * 0.1f),
                 0, 0, true);
    pill(ctx, {r.x + r.w * 0.27f, r.y + r.h * 0.1f, r.w * 0.46f, r.h * 0.14f}, c.action);
    adTag(ctx, {r.x + r.w * 0.06f, r.y + r.h * 0.93f}, r.h * 0.05f);
}

void HouseAdArt::rewarded(RenderContext& ctx, float watched, float secondsLeft) {
    backdrop(ctx);
    const ScreenRect r = card(ctx);
    ctx.drawSprite("panel", r);
    hero(ctx, r, "icon_skip", "");
    // watched is a fraction of the whole ad; from 1 on, the title, note and countdown text all
    // switch to the finished wording.
    const bool done = watched >= 1.f;
    ctx.drawText(done ? "Level skipped!" : "Skip this level", kFont, px(r.h * 0.085f), Color::rgb255(166, 245, 106),
                 {r.x, r.y + r.h * 0.44f, r.w, r.h * 0.13f});
    const std::string note = done ? "Close this ad to go on to the next level on the map."
                                  : "Watch to the end and the next level opens. Close early and nothing is skipped.";
    ctx.drawText(note, kFont, px(r.h * 0.04f), kSoftInk, inset({r.x, r.y + r.h * 0.27f, r.w, r.h * 0.17f}, r.w * 0.1f), 0,
                 0, true);
    // The progress bar fills as the ad plays.
    const ScreenRect bar{r.x + r.w * 0.14f, r.y + r.h * 0.2f, r.w * 0.72f, r.h * 0.05f};
    ctx.fillRect(bar, Color::rgb255(20, 22, 74));
    // Clamped so the fill stays inside the bar even when watched runs past 1; at 0.25 a quarter is
    // filled.
    ctx.fillRect({bar.x, bar.y, bar.w * std::clamp(watched, 0.f, 1.f), bar.h}, Color::rgb255(76, 194, 50));
    const std::string left =
        done ? "Reward earned" : "Reward in " + std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.f)))) + " s";
    ctx.drawText(left, kFont, px(r.h * 0.038f), kInk, {bar.x, bar.y - r.h * 0.075f, bar.w, r.h * 0.06f});
    adTag(ctx, {r.x + r.w * 0.06f, r.y + r.h * 0.93f}, r.h * 0.05f);
}

void HouseAdArt::closeButton(RenderContext& ctx, const ScreenRect& rect) { ctx.drawSprite("icon_close", rect); }

void HouseAdArt::countdown(RenderContext& ctx, const ScreenRect& rect, float secondsLeft) {
    ctx.drawSprite("ad_countdown", rect);
    // Rounding up keeps 1 on display through the last second, and 0 appears only once the time is
    // up.
    const int n = static_cast<int>(std::ceil(std::max(secondsLeft, 0.f)));
    ctx.drawText(std::to_string(n), kFont, px(rect.h * 0.5f), kInk, rect);
}

} // namespace eng

#include "engine/ads/HouseAdArt.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace eng {
namespace {
const Color kInk = Color::rgb255(255, 255, 255);
const Color kSoftInk = Color::rgb255(214, 220, 255);
const Color kNight = Color::rgb255(10, 9, 32);
// Where the rewarded ad's count of seconds goes in its text.
constexpr const char* kSecondsMark = "{seconds}";

HouseAdArt::Look& current() {
    static HouseAdArt::Look look;
    return look;
}

const std::string& font() { return current().font; }
const HouseAdArt::Sprites& sprites() { return current().sprites; }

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
    const ScreenRect tag{topLeft.x, topLeft.y - height, w, height};
    ctx.fillRect(tag, Color::rgb255(255, 204, 0));
    ctx.drawText(current().tag, font(), px(height * 0.72f), Color::rgb255(40, 30, 0), tag);
}

void pill(RenderContext& ctx, const ScreenRect& rect, const std::string& text) {
    ctx.drawSprite(sprites().button, rect);
    ctx.drawText(text, font(), px(rect.h * 0.38f), kInk, {rect.x, rect.y + rect.h * 0.06f, rect.w, rect.h});
}

void wideBanner(RenderContext& ctx, const ScreenRect& r, const HouseAdArt::Creative& c) {
    const float h = r.h;
    ctx.drawSprite(sprites().wideBanner, r);
    picture(ctx, c.icon, c.face, {r.x + h * 0.55f, r.y + h * 0.1f, h * 0.8f, h * 0.8f});
    const ScreenRect button{r.x + r.w - h * 3.6f, r.y + h * 0.12f, h * 3.3f, h * 0.76f};
    const ScreenRect text{r.x + h * 1.55f, r.y, button.x - r.x - h * 1.75f, h};
    ctx.drawText(c.line, font(), px(h * 0.46f), kInk, text, -1, 0);
    pill(ctx, button, current().bannerAction);
    adTag(ctx, {r.x, r.y + h}, h * 0.36f);
}

void tallBanner(RenderContext& ctx, const ScreenRect& r, const HouseAdArt::Creative& c) {
    const float w = r.w;
    ctx.drawSprite(sprites().tallBanner, r);
    const float size = w * 0.62f;
    picture(ctx, c.icon, c.face, {r.x + (w - size) * 0.5f, r.y + r.h - w * 0.3f - size, size, size});
    const ScreenRect text{r.x + w * 0.08f, r.y + r.h * 0.3f, w * 0.84f, r.h * 0.34f};
    ctx.drawText(c.headline, font(), px(w * 0.16f), kInk, text, 0, 0, true);
    pill(ctx, {r.x + w * 0.1f, r.y + w * 0.12f, w * 0.8f, w * 0.3f}, current().bannerAction);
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
    ctx.fillRect({0, 0, static_cast<float>(ctx.width()), static_cast<float>(ctx.height())}, kNight);
    ctx.drawSprite(sprites().backdrop, {0, 0, static_cast<float>(ctx.width()), static_cast<float>(ctx.height())});
}

// The ad's picture above the headline: its icon between two happy goo friends.
void hero(RenderContext& ctx, const ScreenRect& c, const std::string& icon, const std::string& face) {
    const float size = c.h * 0.2f, big = size * 1.25f, gap = size * 0.25f;
    const float middle = c.x + c.w * 0.5f, base = c.y + c.h * 0.6f;
    picture(ctx, icon, face, {middle - big * 0.5f, base, big, big});
    const std::array<std::pair<const std::string*, float>, 2> friends{
        {{&sprites().leftFriend, -1.f}, {&sprites().rightFriend, 1.f}}};
    for (const auto& [goo, side] : friends) {
        const ScreenRect r{middle + side * (big * 0.5f + gap + size * 0.5f) - size * 0.5f, base, size, size};
        picture(ctx, *goo, sprites().friendFace, r);
    }
}
} // namespace

void HouseAdArt::use(Look look) { current() = std::move(look); }

const HouseAdArt::Look& HouseAdArt::look() { return current(); }

const HouseAdArt::Creative& HouseAdArt::creativeFor(int adId) {
    static const Creative kNone{};
    const std::vector<Creative>& all = current().creatives;
    return all.empty() ? kNone : all[static_cast<size_t>(std::abs(adId)) % all.size()];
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
    ctx.drawSprite(sprites().card, r);
    hero(ctx, r, c.icon, c.face);
    ctx.drawText(c.headline, font(), px(r.h * 0.085f), c.accent, {r.x, r.y + r.h * 0.44f, r.w, r.h * 0.13f});
    ctx.drawText(c.body, font(), px(r.h * 0.042f), kSoftInk, inset({r.x, r.y + r.h * 0.27f, r.w, r.h * 0.17f}, r.w * 0.1f),
                 0, 0, true);
    pill(ctx, {r.x + r.w * 0.27f, r.y + r.h * 0.1f, r.w * 0.46f, r.h * 0.14f}, c.action);
    adTag(ctx, {r.x + r.w * 0.06f, r.y + r.h * 0.93f}, r.h * 0.05f);
}

void HouseAdArt::rewarded(RenderContext& ctx, float watched, float secondsLeft) {
    const RewardedCopy& copy = current().rewarded;
    backdrop(ctx);
    const ScreenRect r = card(ctx);
    ctx.drawSprite(sprites().card, r);
    hero(ctx, r, copy.icon, "");
    const bool done = watched >= 1.f;
    ctx.drawText(done ? copy.doneTitle : copy.title, font(), px(r.h * 0.085f), Color::rgb255(166, 245, 106),
                 {r.x, r.y + r.h * 0.44f, r.w, r.h * 0.13f});
    const std::string& note = done ? copy.doneNote : copy.note;
    ctx.drawText(note, font(), px(r.h * 0.04f), kSoftInk, inset({r.x, r.y + r.h * 0.27f, r.w, r.h * 0.17f}, r.w * 0.1f), 0,
                 0, true);
    // The progress bar fills as the ad plays.
    const ScreenRect bar{r.x + r.w * 0.14f, r.y + r.h * 0.2f, r.w * 0.72f, r.h * 0.05f};
    ctx.fillRect(bar, Color::rgb255(20, 22, 74));
    ctx.fillRect({bar.x, bar.y, bar.w * std::clamp(watched, 0.f, 1.f), bar.h}, Color::rgb255(76, 194, 50));
    std::string left = done ? copy.earned : copy.secondsLeft;
    if (const size_t at = left.find(kSecondsMark); !done && at != std::string::npos)
        left.replace(at, std::strlen(kSecondsMark), std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.f)))));
    ctx.drawText(left, font(), px(r.h * 0.038f), kInk, {bar.x, bar.y - r.h * 0.075f, bar.w, r.h * 0.06f});
    adTag(ctx, {r.x + r.w * 0.06f, r.y + r.h * 0.93f}, r.h * 0.05f);
}

void HouseAdArt::closeButton(RenderContext& ctx, const ScreenRect& rect) { ctx.drawSprite(sprites().close, rect); }

void HouseAdArt::countdown(RenderContext& ctx, const ScreenRect& rect, float secondsLeft) {
    ctx.drawSprite(sprites().countdown, rect);
    const int n = static_cast<int>(std::ceil(std::max(secondsLeft, 0.f)));
    ctx.drawText(std::to_string(n), font(), px(rect.h * 0.5f), kInk, rect);
}

} // namespace eng

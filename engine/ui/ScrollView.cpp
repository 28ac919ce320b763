#include "engine/ui/ScrollView.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/device/Screen.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/RectTransform.hpp"

#include <algorithm>
#include <cmath>

namespace eng {

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
    t.field("content", &ScrollView::content)
        .field("viewport", &ScrollView::viewport)
        .field("horizontal", &ScrollView::horizontal)
        .field("vertical", &ScrollView::vertical)
        .field("elasticity", &ScrollView::elasticity)
        .field("inertia", &ScrollView::inertia)
        .field("decelerationRate", &ScrollView::decelerationRate)
        .operation("scrollToTop", &ScrollView::scrollToTop);
}

namespace {
float& axis(Vec2& v, int i) { return i == 0 ? v.x : v.y; }

// How far a span must move to cover the viewport's span; a span shorter than the
// viewport is first grown about its pivot to the viewport's length, so a short list
// rests against the edge its pivot is on.
float spanOffset(float lo, float hi, float viewLo, float viewHi, float pivot) {
    float extra = (viewHi - viewLo) - (hi - lo);
    if (extra > 0.f) {
        lo -= extra * pivot;
        hi += extra * (1.f - pivot);
    }
    // Gaps below a thousandth of a pixel are rounding, not gaps.
    const float rounding = 1e-3f;
    if (lo > viewLo + rounding) return viewLo - lo;
    if (hi < viewHi - rounding) return viewHi - hi;
    return 0.f;
}

// Pulling past an end moves the content less and less the further it goes, never more
// than a viewport's length.
float rubberBand(float overshoot, float viewLength) {
    if (viewLength <= 0.f) return 0.f;
    float stretch = 1.f - 1.f / (std::fabs(overshoot) * 0.55f / viewLength + 1.f);
    return std::copysign(stretch * viewLength, overshoot);
}

// A critically damped spring from `current` to `target` that settles in about
// `settleTime` seconds without overshooting; `velocity` is carried between frames.
float springTowards(float current, float target, float& velocity, float settleTime, float dt) {
    float omega = 2.f / std::max(settleTime, 1e-4f);
    float x = omega * dt;
    float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
    float gap = current - target;
    float pull = (velocity + omega * gap) * dt;
    velocity = (velocity - omega * pull) * decay;
    float next = target + (gap + pull) * decay;
    bool passed = (target > current) ? next > target : next < target;
    if (passed || std::fabs(next - target) < 0.01f) {
        velocity = 0.f;
        return target;
    }
    return next;
}
} // namespace

ScreenRect ScrollView::viewportRect() const {
    if (const RectTransform* v = viewport.get()) return v->screenRect();
    if (const RectTransform* own = getComponent<RectTransform>()) return own->screenRect();
    return {0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

Vec2 ScrollView::viewportSize() const {
    ScreenRect v = viewportRect();
    return content ? content->screenToAnchored({v.w, v.h}) : Vec2{};
}

Vec2 ScrollView::boundsOffset(Vec2 position) const {
    const RectTransform* c = content.get();
    if (!c) return {};
    ScreenRect v = viewportRect();
    ScreenRect r = c->screenRect();
    Vec2 shiftAnchored = position - c->anchoredPosition();
    // The anchored units scale linearly to screen pixels; measure that scale once.
    Vec2 unit = c->screenToAnchored({1.f, 1.f});
    Vec2 shift{unit.x > 0.f ? shiftAnchored.x / unit.x : 0.f, unit.y > 0.f ? shiftAnchored.y / unit.y : 0.f};
    Vec2 offset{spanOffset(r.x + shift.x, r.x + r.w + shift.x, v.x, v.x + v.w, c->pivot().x),
                spanOffset(r.y + shift.y, r.y + r.h + shift.y, v.y, v.y + v.h, c->pivot().y)};
    Vec2 out = c->screenToAnchored(offset);
    if (!horizontal) out.x = 0.f;
    if (!vertical) out.y = 0.f;
    return out;
}

void ScrollView::moveContent(Vec2 position) {
    if (RectTransform* c = content.get()) c->setAnchoredPosition(position);
}

void ScrollView::beginDrag(const PointerEventData& data) {
    if (!content) return;
    dragging_ = true;
    // Measured from where the drag began, so the content does not jump by the distance
    // the finger travelled before it counted as a drag.
    pressPosition_ = data.position;
    dragStartContent_ = content->anchoredPosition();
    velocity_ = {};
}

void ScrollView::drag(const PointerEventData& data) {
    if (!dragging_ || !content) return;
    Vec2 moved = content->screenToAnchored(data.position - pressPosition_);
    if (!horizontal) moved.x = 0.f;
    if (!vertical) moved.y = 0.f;
    Vec2 target = dragStartContent_ + moved;
    Vec2 offset = boundsOffset(target);
    Vec2 view = viewportSize();
    for (int i = 0; i < 2; ++i)
        if (axis(offset, i) != 0.f) axis(target, i) += axis(offset, i) - rubberBand(axis(offset, i), axis(view, i));
    moveContent(target);
}

void ScrollView::endDrag(const PointerEventData&) { dragging_ = false; }

void ScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollView::LateUpdate() {
    RectTransform* c = content.get();
    float dt = Time::unscaledDeltaTime();
    if (!c || dt <= 0.f) return;
    Vec2 position = c->anchoredPosition();
    if (dragging_) {
        // The glide's speed follows the drag's, smoothed over about a tenth of a second.
        Vec2 speed = (position - lastContent_) / dt;
        velocity_ = Vec2::lerp(velocity_, speed, std::min(1.f, dt * 10.f));
    } else {
        Vec2 offset = boundsOffset(position);
        const bool moves[2] = {horizontal, vertical};
        for (int i = 0; i < 2; ++i) {
            float& v = axis(velocity_, i);
            if (!moves[i]) {
                v = 0.f;
            } else if (axis(offset, i) != 0.f) {
                float& p = axis(position, i);
                p = springTowards(p, p + axis(offset, i), v, elasticity, dt);
            } else if (inertia) {
                v *= std::pow(decelerationRate, dt);
                if (std::fabs(v) < 1.f) v = 0.f;
                axis(position, i) += v * dt;
            } else {
                v = 0.f;
            }
        }
        if (position != c->anchoredPosition()) moveContent(position);
    }
    lastContent_ = c->anchoredPosition();
}

void ScrollView::scrollToTop() {
    RectTransform* c = content.get();
    if (!c) return;
    ScreenRect v = viewportRect(), r = c->screenRect();
    c->setAnchoredPosition(c->anchoredPosition() + c->screenToAnchored({0.f, (v.y + v.h) - (r.y + r.h)}));
    velocity_ = {};
    lastContent_ = c->anchoredPosition();
}

} // namespace eng

#include "engine/ui/UiSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TextInput.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/GuiOverlay.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollView.hpp"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// An empty `a` means no limit yet, so the result is `b`. Boxes that miss each other give a size of
// zero, not a negative one: x spans 0..10 and 20..30 give x0 = 20, x1 = 10 and a width of 0.
std::optional<ScreenRect> intersect(const std::optional<ScreenRect>& a, const ScreenRect& b) {
    if (!a) return b;
    float x0 = std::max(a->x, b.x), y0 = std::max(a->y, b.y);
    float x1 = std::min(a->x + a->w, b.x + b.w), y1 = std::min(a->y + a->h, b.y + b.h);
    return ScreenRect{x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// The nearest live handler at or above `object` that takes part in presses or drags.
template <class Wants>
PointerHandler* handlerAbove(GameObject& object, Wants wants) {
    // Starts at the object itself. A disabled handler is passed over, so a working one further up
    // can still be found.
    for (GameObject* o = &object; o; o = o->parent())
        for (PointerHandler* h : o->getComponents<PointerHandler>())
            if (h->isActiveAndEnabled() && wants(*h)) return h;
    return nullptr;
}
PointerHandler* pressHandlerAbove(GameObject& o) {
    return handlerAbove(o, [](const PointerHandler& h) { return h.handlesPress(); });
}
PointerHandler* dragHandlerAbove(GameObject& o) {
    return handlerAbove(o, [](const PointerHandler& h) { return h.handlesDrag(); });
}

} // namespace

UiSystem::UiSystem(Scene& scene) : scene_(scene) { GuiOverlay::reset(); }

std::vector<Canvas*> UiSystem::canvasesInOrder() const {
    std::vector<Canvas*> canvases;
    for (Canvas* c : scene_.componentsOfType<Canvas>())
        if (c->isActiveAndEnabled()) canvases.push_back(c);
    // The stable sort keeps canvases of equal sorting order in the order the scene lists them.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
}

// `clip` is a copy, so a scroll view narrows it for its own children and not for its siblings. The
// object's graphics are added before that, so they keep the clip from above, and before the
// children, so they lie beneath them.
void UiSystem::collect(GameObject& object, std::optional<ScreenRect> clip, std::vector<Visible>& out) const {
    const RectTransform* rt = object.getComponent<RectTransform>();
    for (Graphic* g : object.getComponents<Graphic>())
        if (g->enabled() && rt) out.push_back({g, rt->screenRect(), clip});
    if (const ScrollView* scroll = object.getComponent<ScrollView>(); scroll && scroll->enabled())
        clip = intersect(clip, scroll->viewportRect());
    for (GameObject* child : object.children())
        // A nested canvas is drawn in its own turn.
        if (child->activeSelf() && !child->getComponent<Canvas>()) collect(*child, clip, out);
}

std::vector<UiSystem::Visible> UiSystem::visibleGraphics() const {
    std::vector<Visible> out;
    for (Canvas* canvas : canvasesInOrder()) collect(canvas->gameObject(), std::nullopt, out);
    return out;
}

Graphic* UiSystem::raycast(Vec2 p) const {
    std::vector<Visible> visible = visibleGraphics();
    for (auto it = visible.rbegin(); it != visible.rend(); ++it)
        if (it->graphic->raycastTarget && it->rect.contains(p) && (!it->clip || it->clip->contains(p)))
            return it->graphic;
    return nullptr;
}

std::optional<ScreenRect> UiSystem::rectOf(const std::string& path) const {
    const GameObject* o = scene_.findByPath(path);
    const RectTransform* rt = o ? o->getComponent<RectTransform>() : nullptr;
    if (!rt) return std::nullopt;
    return rt->screenRect();
}

InputField* UiSystem::focusedField() const {
    // Ending an edit does not clear `focused_`, so the field's own state decides whether it still
    // counts.
    InputField* f = focused_.get();
    return f && f->isFocused() ? f : nullptr;
}

void UiSystem::focusChanged(InputField* field) {
    InputField* previous = focusedField();
    // Stored before the old field ends its edit, so code that runs during `endEdit` no longer
    // finds the old field through `focusedField`.
    focused_ = field;
    if (previous && previous != field) previous->endEdit();
}

void UiSystem::afterInput() {
    // A frame that was not drawn still owes its OnGUI pass, so overlay buttons work in
    // runs that draw nothing.
    if (overlayPending_) runOverlayPass(nullptr);
    Vec2 p = Input::mousePosition();
    bool down = Input::getMouseButtonDown(0), up = Input::getMouseButtonUp(0);
    // Noted after the owed pass, which belongs to the previous frame and its pointer state.
    GuiOverlay::notePointer(down, up, p);
    overlayPending_ = true;

    // The order lets a tap that goes down and up within one frame still press, release and click.
    if (down) press(p);
    if (held_) move(p);
    if (up) release(p, Input::pointerCanceled());
    deliverTyping();
}

bool UiSystem::pointerOverUi() const {
    Vec2 p = Input::mousePosition();
    return GuiOverlay::covers(p) || raycast(p) != nullptr;
}

PointerEventData UiSystem::eventAt(Vec2 position) const { return {pressPosition_, position, position - lastPosition_}; }

void UiSystem::press(Vec2 p) {
    held_ = true;
    dragging_ = false;
    pressPosition_ = lastPosition_ = p;
    pressTarget_ = nullptr;
    dragTarget_ = nullptr;
    Graphic* hit = GuiOverlay::covers(p) ? nullptr : raycast(p);
    PointerHandler* presser = hit ? pressHandlerAbove(hit->gameObject()) : nullptr;
    PointerHandler* dragger = hit ? dragHandlerAbove(hit->gameObject()) : nullptr;
    // Pressing anywhere else ends the edit, also on empty space or an overlay button, where
    // `presser` is null.
    if (InputField* field = focusedField(); field && field != presser) field->endEdit();
    // A control that refuses the pointer still ends the search: the press is not passed on to a
    // parent.
    if (presser && presser->acceptsPointer()) {
        pressTarget_ = presser;
        presser->pointerDown(eventAt(p));
    }
    if (dragger && dragger->acceptsPointer()) dragTarget_ = dragger;
}

void UiSystem::move(Vec2 p) {
    PointerHandler* dragger = dragTarget_.get();
    // Measured from the press point, not from the last frame, so slow movement adds up: 4 pixels a
    // frame in one direction passes 10 on the third frame, at 12.
    if (!dragging_ && dragger && Vec2::distance(p, pressPosition_) >= dragThreshold) {
        dragging_ = true;
        PointerHandler* presser = pressTarget_.get();
        if (presser && presser != dragger) {
            // The drag takes the gesture over: the tapped control lets go without a click.
            presser->pointerUp(eventAt(p));
            pressTarget_ = nullptr;
        }
        dragger->beginDrag(eventAt(p));
    }
    // The frame that crosses the threshold gets `beginDrag` and then `drag`. `lastPosition_` must
    // change only after these calls, because `eventAt` subtracts it to get the movement.
    if (dragging_ && dragger && p != lastPosition_) dragger->drag(eventAt(p));
    lastPosition_ = p;
}

void UiSystem::release(Vec2 p, bool canceled) {
    // While the pointer is held, `move` has already run this frame, so the movement in this event
    // is zero.
    PointerEventData data = eventAt(p);
    if (PointerHandler* dragger = dragTarget_.get(); dragger && dragging_) dragger->endDrag(data);
    if (PointerHandler* presser = pressTarget_.get()) {
        presser->pointerUp(data);
        // A canceled release lets go of the control without a click. A control that is both press
        // and drag target keeps its press during a drag, so it can still be clicked at the end.
        Graphic* hit = canceled ? nullptr : raycast(p);
        if (hit && pressHandlerAbove(hit->gameObject()) == presser && presser->acceptsPointer())
            presser->pointerClick(data);
    }
    held_ = dragging_ = false;
    pressTarget_ = nullptr;
    dragTarget_ = nullptr;
}

void UiSystem::deliverTyping() {
    // Taken every frame, so text typed while nothing is focused does not turn up later.
    std::string typed = TextInput::take();
    InputField* field = focusedField();
    if (field && !typed.empty() && field->isActiveAndEnabled()) field->receive(typed);
}

void UiSystem::runOverlayPass(RenderContext* ctx) {
    GuiOverlay::beginPass(ctx);
    scene_.runOnGUI();
    GuiOverlay::endPass();
    overlayPending_ = false;
}

void UiSystem::drawOverlay(RenderContext& ctx) {
    std::vector<Visible> visible = visibleGraphics();
    for (const Visible& v : visible) {
        ctx.setClip(v.clip);
        v.graphic->draw(ctx, v.rect);
    }
    if (!visible.empty()) ctx.setClip(std::nullopt);
    runOverlayPass(&ctx);
}

} // namespace eng

#include "engine/input/Input.hpp"

#include "engine/input/PointerState.hpp"

namespace eng {
namespace {
using Kind = PointerState::Kind;
using Event = PointerState::Event;

PointerState* g_installed = nullptr;

PointerState& state() {
    static PointerState own;
    return g_installed ? *g_installed : own;
}
} // namespace

int Input::touchCount() {
    const auto& s = state();
    return (s.held || s.ending) ? 1 : 0;
}

Touch Input::getTouch(int index) {
    const auto& s = state();
    Touch t;
    if (index != 0 || touchCount() == 0) return t;
    t.position = s.position;
    t.deltaPosition = s.position - s.previous;
    if (s.down) t.phase = TouchPhase::Began;
    else if (s.ending) t.phase = s.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    else if (s.moved) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::getMouseButtonDown(int button) { return button == 0 && state().down; }
bool Input::getMouseButton(int button) { return button == 0 && state().held; }
bool Input::getMouseButtonUp(int button) { return button == 0 && state().up; }
Vec2 Input::mousePosition() { return state().position; }

void Input::pressed(Vec2 position) { state().queue.push_back({Kind::Press, position}); }
void Input::moved(Vec2 position) { state().queue.push_back({Kind::Move, position}); }
void Input::released(Vec2 position) { state().queue.push_back({Kind::Release, position}); }
void Input::canceled() { state().queue.push_back({Kind::Cancel, state().position}); }

namespace {
void apply(const Event& e) {
    auto& s = state();
    switch (e.kind) {
    case Kind::Press:
        s.held = true;
        s.down = true;
        s.previous = e.position;
        s.position = e.position;
        break;
    case Kind::Move:
        s.moved = s.moved || e.position != s.position;
        s.position = e.position;
        break;
    case Kind::Release:
    case Kind::Cancel:
        if (!s.held) break;
        s.position = e.position;
        s.held = false;
        s.up = true;
        s.ending = true;
        s.canceled = e.kind == Kind::Cancel;
        break;
    }
}
} // namespace

void Input::beginFrame() {
    auto& s = state();
    s.down = s.up = s.ending = s.moved = s.canceled = false;
    s.previous = s.position;
    // A press and a release fed in one frame are seen on two frames, so a quick tap still
    // shows its began phase before it ends.
    while (!s.queue.empty()) {
        Event e = s.queue.front();
        bool ends = e.kind == Kind::Release || e.kind == Kind::Cancel;
        if (ends && s.down) break;
        if (e.kind == Kind::Press && (s.held || s.ending)) break;
        s.queue.pop_front();
        apply(e);
    }
}

void Input::install(PointerState* installed) { g_installed = installed; }

void Input::reset() { state() = PointerState{}; }

} // namespace eng

#include "engine/input/Input.hpp"

#include "engine/input/InputPlayback.hpp"
#include "engine/input/PointerState.hpp"

#include <algorithm>

namespace eng {
namespace {
using Kind = PointerState::Kind;
using Event = PointerState::Event;
using Finger = PointerState::Finger;

PointerState* g_installed = nullptr;

PointerState& state() {
    static PointerState own;
    return g_installed ? *g_installed : own;
}

Finger* fingerWith(PointerState& s, int id) {
    auto& f = s.fingers;
    auto it = std::find_if(f.begin(), f.end(), [id](const Finger& x) { return x.id == id; });
    return it == f.end() ? nullptr : &*it;
}

Finger* fingerWith(int id) { return fingerWith(state(), id); }

const Finger* pointerFinger() {
    auto& s = state();
    return s.pointer ? fingerWith(*s.pointer) : nullptr;
}

// Where a feed goes: the watcher's fingers while a replay has the game's touches, unless
// the replay itself is feeding.
PointerState& fed() {
    auto& s = state();
    return s.watcher && !s.feedingPlayback ? *s.watcher : s;
}

// Whether an event must wait for the next frame: a finger shows its began phase before it
// ends, and a finger that lifts this frame goes down again only on the next.
bool waits(PointerState& s, const Event& e) {
    const Finger* f = fingerWith(s, e.finger);
    if (e.kind == Kind::Press) return f != nullptr;
    return f && (f->down || f->ending) && (e.kind == Kind::Release || e.kind == Kind::Cancel);
}

void apply(PointerState& s, const Event& e) {
    Finger* f = fingerWith(s, e.finger);
    switch (e.kind) {
    case Kind::Press:
        s.fingers.push_back({e.finger, true, false, false, false, e.position, e.position});
        if (!s.pointer) {
            s.pointer = e.finger;
            s.pointerDown = true;
        }
        break;
    case Kind::Move:
        // A mouse moving with its button up still moves the pointer.
        if (!f && !s.pointer) s.pointerPosition = e.position;
        if (!f || f->ending) break;
        f->moved = f->moved || e.position != f->position;
        f->position = e.position;
        break;
    case Kind::Release:
    case Kind::Cancel:
        if (!f || f->ending) break;
        if (e.kind == Kind::Release) f->position = e.position;
        f->ending = true;
        f->canceled = e.kind == Kind::Cancel;
        if (s.pointer == e.finger) s.pointerUp = true;
        break;
    }
    if (s.pointer == e.finger)
        if (const Finger* p = fingerWith(s, e.finger)) s.pointerPosition = p->position;
}

// One state's frame step: fingers that lifted last frame go, the others start the frame
// where they are, and the events fed since are taken in the order they came, up to the
// first that must wait a frame.
void step(PointerState& s) {
    std::erase_if(s.fingers, [](const Finger& f) { return f.ending; });
    if (s.pointer && !fingerWith(s, *s.pointer)) s.pointer.reset();
    s.pointerDown = s.pointerUp = false;
    for (Finger& f : s.fingers) {
        f.down = f.moved = false;
        f.previous = f.position;
    }
    while (!s.queue.empty() && !waits(s, s.queue.front())) {
        apply(s, s.queue.front());
        s.queue.pop_front();
    }
}
} // namespace

int Input::touchCount() { return static_cast<int>(state().fingers.size()); }

Touch Input::getTouch(int index) {
    const auto& fingers = state().fingers;
    Touch t;
    if (index < 0 || index >= touchCount()) return t;
    const Finger& f = fingers[static_cast<size_t>(index)];
    t.fingerId = f.id;
    t.position = f.position;
    t.deltaPosition = f.position - f.previous;
    // Down is tested first, so a finger pressed and moved within one frame reports Began with a
    // non-zero delta.
    if (f.down) t.phase = TouchPhase::Began;
    else if (f.ending) t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
    else if (f.moved) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

bool Input::getMouseButtonDown(int button) { return button == 0 && state().pointerDown; }
bool Input::getMouseButton(int button) {
    const Finger* p = pointerFinger();
    return button == 0 && p && !p->ending;
}
bool Input::getMouseButtonUp(int button) { return button == 0 && state().pointerUp; }
Vec2 Input::mousePosition() { return state().pointerPosition; }
bool Input::pointerCanceled() {
    const Finger* p = pointerFinger();
    return state().pointerUp && p && p->canceled;
}

void Input::pressed(Vec2 position, int finger) { fed().queue.push_back({Kind::Press, finger, position}); }
void Input::moved(Vec2 position, int finger) { fed().queue.push_back({Kind::Move, finger, position}); }
void Input::released(Vec2 position, int finger) { fed().queue.push_back({Kind::Release, finger, position}); }
void Input::canceled(int finger) {
    PointerState& s = fed();
    const Finger* f = fingerWith(s, finger);
    s.queue.push_back({Kind::Cancel, finger, f ? f->position : Vec2{}});
}

void Input::divert(InputPlayback* playback) {
    auto& s = state();
    s.playback = playback;
    if (playback) {
        if (!s.watcher) s.watcher = std::make_unique<PointerState>();
        return;
    }
    s.watcher.reset();
    for (const Finger& f : s.fingers)
        if (!f.ending) s.queue.push_back({Kind::Cancel, f.id, f.position});
}

bool Input::diverted() { return state().watcher != nullptr; }
bool Input::watcherButtonDown() { return diverted() && state().watcher->pointerDown; }
bool Input::watcherButtonUp() { return diverted() && state().watcher->pointerUp; }
Vec2 Input::watcherPosition() { return diverted() ? state().watcher->pointerPosition : Vec2{}; }

void Input::beginFrame() {
    auto& s = state();
    if (s.playback) {
        s.feedingPlayback = true;
        s.playback->feedFrame();
        s.feedingPlayback = false;
    }
    step(s);
    if (s.watcher) step(*s.watcher);
}

// Keeps the bare pointer without owning it; nullptr goes back to the process's own state.
void Input::install(PointerState* installed) { g_installed = installed; }

void Input::reset() { state() = PointerState{}; }

} // namespace eng

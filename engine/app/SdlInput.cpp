#include "engine/app/SdlInput.hpp"

#include "engine/input/Input.hpp"
#include "engine/input/TextInput.hpp"

namespace eng {
namespace {

// SDL types no text for the keys that edit it; the input field reads them as "\b" and "\n".
bool editingKey(SDL_Keycode key) {
    switch (key) {
    case SDLK_BACKSPACE: TextInput::type("\b"); return true;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: TextInput::type("\n"); return true;
    default: return false;
    }
}
} // namespace

void SdlInput::setArea(Letterbox::Area game, float pixelsPerPoint) {
    game_ = game;
    pixelsPerPoint_ = pixelsPerPoint;
}

Vec2 SdlInput::fromWindowPixels(float x, float y) const {
    // The y axis turns over at the bottom edge of the game's area. With game_.y 100 and game_.h
    // 600, window y 100 gives 600 and window y 700 gives 0. Points on the bars fall outside 0 to
    // the area's size and are not clamped.
    return {x - static_cast<float>(game_.x), static_cast<float>(game_.y + game_.h) - y};
}

Vec2 SdlInput::atPixel(int x, int y) const {
    return fromWindowPixels((static_cast<float>(x) + 0.5f) * pixelsPerPoint_,
                            (static_cast<float>(y) + 0.5f) * pixelsPerPoint_);
}

Vec2 SdlInput::fromShares(float x, float y) const {
    return {x * static_cast<float>(game_.w), (1.f - y) * static_cast<float>(game_.h)};
}

bool SdlInput::handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        TextInput::type(event.text.text);
        return true;
    }
    // Other keys return false, as if the event were no input.
    if (event.type == SDL_KEYDOWN) return editingKey(event.key.keysym.sym);
    return mouse(event) || finger(event);
}

bool SdlInput::mouse(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches reach the game as finger events; SDL's copies of them as mouse events are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN) {
            // A press while the mouse already has a number is ignored, so one press is never
            // reported twice.
            if (!numberOf(kMouse)) Input::pressed(atPixel(e.button.x, e.button.y), takeNumber(kMouse));
        } else if (auto n = numberOf(kMouse)) {
            // A release without a known press has no number and is dropped. The number is freed
            // only after the release is reported, and may then go to another pointer.
            Input::released(atPixel(e.button.x, e.button.y), *n);
            freeNumber(kMouse);
        }
        return true;
    case SDL_MOUSEMOTION:
        // With the button up the motion still moves the pointer (as a finger not down).
        if (e.motion.which != SDL_TOUCH_MOUSEID)
            Input::moved(atPixel(e.motion.x, e.motion.y), numberOf(kMouse).value_or(-1));
        return true;
    default: return false;
    }
}

bool SdlInput::finger(const SDL_Event& e) {
    // These two mean something only for finger events; for other types they go unused and the
    // switch returns false.
    const SDL_FingerID id = e.tfinger.fingerId;
    const Vec2 at = fromShares(e.tfinger.x, e.tfinger.y);
    switch (e.type) {
    case SDL_FINGERDOWN:
        if (!numberOf(id)) Input::pressed(at, takeNumber(id));
        return true;
    case SDL_FINGERMOTION:
        if (auto n = numberOf(id)) Input::moved(at, *n);
        return true;
    case SDL_FINGERUP:
        if (auto n = numberOf(id)) {
            Input::released(at, *n);
            freeNumber(id);
        }
        return true;
    default: return false;
    }
}

std::optional<int> SdlInput::numberOf(SDL_FingerID id) const {
    auto it = down_.find(id);
    if (it == down_.end()) return std::nullopt;
    return it->second;
}

int SdlInput::takeNumber(SDL_FingerID id) {
    const auto taken = [this](int n) {
        for (const auto& [other, number] : down_)
            if (number == n) return true;
        return false;
    };
    // With 0 and 2 taken this stops at 1. The search ends because the map is finite.
    int n = 0;
    while (taken(n)) ++n;
    down_[id] = n;
    return n;
}

void SdlInput::freeNumber(SDL_FingerID id) { down_.erase(id); }

} // namespace eng

#include "engine/app/SdlInput.hpp"

#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TextInput.hpp"

namespace eng {
namespace {
// The centre of the pixel SDL names, counted from the top-left.
Vec2 fromWindowPixels(int x, int y) {
    return {static_cast<float>(x) + 0.5f, static_cast<float>(Screen::height() - y) - 0.5f};
}

// Finger positions come as shares of the window, top-left origin.
Vec2 fromShares(float x, float y) {
    return {x * static_cast<float>(Screen::width()), (1.f - y) * static_cast<float>(Screen::height())};
}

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

bool SdlInput::handle(const SDL_Event& event) {
    if (event.type == SDL_TEXTINPUT) {
        TextInput::type(event.text.text);
        return true;
    }
    if (event.type == SDL_KEYDOWN) return editingKey(event.key.keysym.sym);
    return mouse(event) || finger(event);
}

bool SdlInput::mouse(const SDL_Event& e) {
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches reach the game as finger events; SDL's copies of them as mouse events are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        if (e.type == SDL_MOUSEBUTTONDOWN)
            Input::pressed(fromWindowPixels(e.button.x, e.button.y));
        else
            Input::released(fromWindowPixels(e.button.x, e.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::moved(fromWindowPixels(e.motion.x, e.motion.y));
        return true;
    default: return false;
    }
}

bool SdlInput::finger(const SDL_Event& e) {
    switch (e.type) {
    case SDL_FINGERDOWN:
        if (fingerDown_) return true;
        fingerDown_ = true;
        finger_ = e.tfinger.fingerId;
        Input::pressed(fromShares(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        if (fingerDown_ && e.tfinger.fingerId == finger_) Input::moved(fromShares(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        if (!fingerDown_ || e.tfinger.fingerId != finger_) return true;
        fingerDown_ = false;
        Input::released(fromShares(e.tfinger.x, e.tfinger.y));
        return true;
    default: return false;
    }
}

} // namespace eng

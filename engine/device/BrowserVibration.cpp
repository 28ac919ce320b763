#include "engine/device/BrowserVibration.hpp"

#include <emscripten.h>

EM_JS(void, vibrateFor, (int milliseconds), {
    if (navigator.vibrate) navigator.vibrate(milliseconds);
});

namespace eng {

void BrowserVibration::rumble(int milliseconds) {
    if (milliseconds > 0) vibrateFor(milliseconds);
}

} // namespace eng

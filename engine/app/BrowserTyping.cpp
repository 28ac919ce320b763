// Text typed on a phone's keyboard reaches the page's hidden text box, which hands it to the
// game here ("\b" for a deleted character, "\n" for the enter key).
#include "engine/input/TextInput.hpp"

#include <emscripten.h>

extern "C" EMSCRIPTEN_KEEPALIVE void plinkora_type(const char* text) { eng::TextInput::type(text); }

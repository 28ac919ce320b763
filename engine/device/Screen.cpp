/*
 * Holds one process-wide screen size.
 */
#include "engine/device/Screen.hpp"

namespace eng {
namespace {
int g_width = 1280;
int g_height = 720;
} // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::setSize(int width, int height) {
    // Zero or negative sizes become 1, so dividing by them stays defined.
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}

} // namespace eng

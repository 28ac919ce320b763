#pragma once

namespace eng {

// Registers the interface components by name for scene files (Canvas, RectTransform,
// Text, Image, Button, Toggle, Slider, ScrollView, InputField, DragEvents). Safe to call again.
void registerUiComponents();

} // namespace eng

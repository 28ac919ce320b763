#pragma once

namespace eng {

// Makes Camera, SpriteRenderer and TextLabel known to scene files. Safe to call again.
void registerRenderComponents();

} // namespace eng

#pragma once

namespace eng {

// Makes LineRenderer, TrailRenderer and ParticleEffect known to scene files. Safe to call
// again.
void registerEffectComponents();

} // namespace eng

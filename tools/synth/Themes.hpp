#pragma once
#include "Clip.hpp"

// The longer themes: one for each page of the level map and one for each boss fight. Each
// runs four eight-bar sections (a tune, a second tune, the first again fuller, a quiet
// bridge) so that it plays for more than a minute before it repeats, and loops seamlessly.
namespace synth::themes {

// Page 1, the meadow: bright and bouncy, C major.
Clip meadow();
// Page 2, the workshop: a swung, woody shuffle in F.
Clip workshop();
// Page 3, the jungle: busy minor drums and plucks in D minor.
Clip jungle();
// Page 4, the night sky: slow, wide and glassy in E minor.
Clip nightSky();
// The ogre's fight: pounding and urgent, A minor.
Clip ogre();
// The black hole's fight: a low pulse under falling bells, C sharp minor.
Clip blackHole();

}  // namespace synth::themes

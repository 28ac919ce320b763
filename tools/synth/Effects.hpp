#pragma once
#include "Clip.hpp"

// The game's sound effects, each rendered from scratch. Levels are set afterwards by
// the catalogue, so these only care about shape and timbre.
namespace synth::effects {

// Three different button sounds: a rising blip, a two-note chime and a wooden tock.
Clip buttonBlip();
Clip buttonChime();
Clip buttonTock();
// Grabbing a goo ball; variant 0..3 picks an ever higher, shorter pop.
Clip pop(int variant);
// Level lost: a sad sliding "wah wah wah waah".
Clip lose();
// Level won: a bell arpeggio landing on a ringing chord.
Clip win();
// A goo ball swallowed by the pipe or a monster.
Clip swallow();
Clip laser();
Clip cannon();
Clip buzz();
// A goo ball dying.
Clip splat();
Clip star();
// The ogre's fight: a bomb landing, the ogre hurt (a low grunt), a bomb thrown (a falling
// whistle) and the ogre beaten (a long collapsing boom).
Clip thud();
Clip ogreHit();
Clip ogreThrow();
Clip ogreDeath();
Clip tick();
// A goo swelling while the finger is held: air hissing into a rubbery skin, in two breaths
// a loop so it joins cleanly.
Clip inflate();
// An electric goo charging up: a whine climbing over a crackling hum for about 1.6 s.
Clip charge();
// A portal throwing out a small goo: a hollow swirl with a wet pop at its end.
Clip portal();
// A spinning blade on its round: a short airy whirr that repeats cleanly.
Clip whirr();
// The ground shaking: a low rumble that swells and dies away.
Clip rumble();
// The black hole's fight: a deep gulp as it swallows, two wobbling yelps when a laser hurts
// it (variant 0 falls, 1 rises), a throbbing hum while it pulls, and its collapse.
Clip gulp();
Clip holeOuch(int variant);
Clip mindHum();
Clip holeDeath();

// The enemy goo: an angry jelly's rising growl as it sprints, a shooting jelly's wet
// gulp-and-spit (its shot leaves 1.4 s after the sound starts), a zombie goo's dazed
// wobble when tapped, and an electric goo's 1.5 s crackling shock.
Clip jellyRage();
Clip jellyShot();
Clip daze();
Clip shock();

}  // namespace synth::effects

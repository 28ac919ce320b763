#include "Catalogue.hpp"

#include "Effects.hpp"
#include "Music.hpp"
#include "Themes.hpp"

namespace synth {

std::vector<Recipe> catalogue() {
    using Kind = Recipe::Kind;
    return {
        {"btn1", Kind::Effect, effects::buttonBlip},
        {"btn2", Kind::Effect, effects::buttonChime},
        {"btn3", Kind::Effect, effects::buttonTock},
        {"pop1", Kind::Effect, [] { return effects::pop(0); }},
        {"pop2", Kind::Effect, [] { return effects::pop(1); }},
        {"pop3", Kind::Effect, [] { return effects::pop(2); }},
        {"pop4", Kind::Effect, [] { return effects::pop(3); }},
        {"lose2", Kind::Effect, effects::lose},
        {"win", Kind::Effect, effects::win},
        {"swallow", Kind::Effect, effects::swallow},
        {"laser", Kind::Effect, effects::laser},
        {"cannon", Kind::Effect, effects::cannon},
        {"buzz", Kind::Effect, effects::buzz},
        {"splat", Kind::Effect, effects::splat},
        {"star", Kind::Effect, effects::star},
        {"tick", Kind::Effect, effects::tick},
        {"charge", Kind::Effect, effects::charge},
        {"portal", Kind::Effect, effects::portal},
        {"whirr", Kind::Loop, effects::whirr},
        {"rumble", Kind::Effect, effects::rumble},
        {"thud", Kind::Effect, effects::thud},
        {"ogreHit", Kind::Effect, effects::ogreHit},
        {"ogreThrow", Kind::Effect, effects::ogreThrow},
        {"ogreDeath", Kind::Effect, effects::ogreDeath},
        {"swallow2", Kind::Effect, effects::gulp},
        {"holeOuch", Kind::Effect, [] { return effects::holeOuch(0); }},
        {"holeOuch2", Kind::Effect, [] { return effects::holeOuch(1); }},
        {"mindHum", Kind::Loop, effects::mindHum},
        {"holeDeath", Kind::Effect, effects::holeDeath},
        {"jellyRage", Kind::Effect, effects::jellyRage},
        {"jellyShot", Kind::Effect, effects::jellyShot},
        {"daze", Kind::Effect, effects::daze},
        {"shock", Kind::Effect, effects::shock},
        {"inflate", Kind::Loop, effects::inflate},
        {"menuMusic", Kind::Loop, music::menuLoop},
        {"levelMusic", Kind::Loop, music::levelLoop},
        {"themeMeadow", Kind::Loop, themes::meadow},
        {"themeWorkshop", Kind::Loop, themes::workshop},
        {"themeJungle", Kind::Loop, themes::jungle},
        {"themeNightSky", Kind::Loop, themes::nightSky},
        {"themeOgre", Kind::Loop, themes::ogre},
        {"themeBlackHole", Kind::Loop, themes::blackHole},
    };
}

}  // namespace synth

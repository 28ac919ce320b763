// Plinkora: the game's program.
#include "engine/app/App.hpp"
#include "game/GameRegistration.hpp"

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    eng::GameSetup setup;
    setup.registerComponents = game::registerGameComponents;
    setup.flags = game::gameFlags;
    setup.dumpEntries = game::gameDumpEntries;
    return eng::App::run(argc, argv, setup);
}

// Plinkora: the game's program.
#include "engine/app/App.hpp"
#include "engine/runtime/Engine.hpp"
#include "game/GameRegistration.hpp"
#include "game/HeadlessGame.hpp"

#include <nlohmann/json.hpp>

int main(int argc, char** argv) {
    eng::GameSetup setup;
    setup.makeEngine = game::HeadlessGame::makeEngine;
    setup.flags = game::gameFlags;
    setup.dumpEntries = game::gameDumpEntries;
    return eng::App::run(argc, argv, setup);
}

/*
 * Adds the two online components to the global component registry, each under its own class name.
 */
#include "game/online/OnlineComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/online/InternetCheckerScript.hpp"
#include "game/online/ScrollScript.hpp"

namespace game {

void registerOnlineComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<InternetCheckerScript>("InternetCheckerScript");
    r.add<ScrollScript>("ScrollScript");
}

} // namespace game

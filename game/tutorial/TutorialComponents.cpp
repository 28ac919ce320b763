/*
 * Adds six component types to the global registry under fixed names. Scene files refer to these
 * strings, so renaming a class must not change its string, and registration has to come before
 * such a scene loads.
 */
#include "game/tutorial/TutorialComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/menus/RateUsScript.hpp"
#include "game/menus/RateUsSmallScript.hpp"
#include "game/menus/VersionCheck.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"
#include "game/tutorial/markerScript.hpp"
#include "game/tutorial/tutorialScript.hpp"

namespace game {

void registerTutorialComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<TutorialManagerScript>("TutorialManagerScript");
    r.add<markerScript>("markerScript");
    r.add<tutorialScript>("tutorialScript");
    r.add<RateUsScript>("RateUsScript");
    r.add<RateUsSmallScript>("RateUsSmallScript");
    r.add<VersionCheck>("VersionCheck");
}

} // namespace game

#include "game/tutorial/TutorialComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"
#include "game/tutorial/markerScript.hpp"
#include "game/tutorial/tutorialScript.hpp"

namespace game {

void registerTutorialComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<TutorialManagerScript>("TutorialManagerScript");
    r.add<markerScript>("markerScript");
    r.add<tutorialScript>("tutorialScript");
}

} // namespace game

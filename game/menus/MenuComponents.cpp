#include "game/menus/MenuComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/menus/ClickSound.hpp"
#include "game/menus/ClickSoundMenu.hpp"
#include "game/menus/DisableEnablePanel.hpp"
#include "game/menus/LoadingCircle.hpp"
#include "game/menus/MainMenu.hpp"
#include "game/menus/OptionsControl.hpp"
#include "game/menus/Overlay.hpp"
#include "game/menus/PanelTransformAdjusment.hpp"
#include "game/menus/RateUsScript.hpp"
#include "game/menus/RateUsSmallScript.hpp"
#include "game/menus/VersionCheck.hpp"
#include "game/menus/backgroundmusicscript.hpp"
#include "game/menus/setInterctebleIfPlayerFinishTutorial.hpp"

namespace game {

void registerMenuComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<MainMenu>("MainMenu");
    r.add<OptionsControl>("OptionsControl");
    r.add<ClickSound>("ClickSound");
    r.add<ClickSoundMenu>("ClickSoundMenu");
    r.add<LoadingCircle>("LoadingCircle");
    r.add<Overlay>("Overlay");
    r.add<backgroundmusicscript>("backgroundmusicscript");
    r.add<PanelTransformAdjusment>("PanelTransformAdjusment");
    r.add<DisableEnablePanel>("DisableEnablePanel");
    r.add<setInterctebleIfPlayerFinishTutorial>("setInterctebleIfPlayerFinishTutorial");
    r.add<RateUsScript>("RateUsScript");
    r.add<RateUsSmallScript>("RateUsSmallScript");
    r.add<VersionCheck>("VersionCheck");
}

} // namespace game

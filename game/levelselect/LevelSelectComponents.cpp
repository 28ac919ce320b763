#include "game/levelselect/LevelSelectComponents.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "game/levelselect/CameraControls.hpp"
#include "game/levelselect/LevelSelctionMenuButtonControl.hpp"
#include "game/levelselect/LevelSelectionAnimationControl.hpp"
#include "game/levelselect/LevelSelectionLogic.hpp"
#include "game/levelselect/MapPageLayout.hpp"
#include "game/levelselect/PageMusic.hpp"
#include "game/levelselect/PageSwiper.hpp"
#include "game/levelselect/ScreenIndexDisplayScript.hpp"
#include "game/levelselect/levelSelectionBackgroundControl.hpp"
#include "game/levelselect/screenIndexScript.hpp"
#include "game/menus/blockScreenControl.hpp"

namespace game {

void registerLevelSelectComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<LevelSelectionLogic>("LevelSelectionLogic");
    r.add<LevelSelectionAnimationControl>("LevelSelectionAnimationControl");
    r.add<LevelSelctionMenuButtonControl>("LevelSelctionMenuButtonControl");
    r.add<CameraControls>("CameraControls");
    r.add<PageSwiper>("PageSwiper");
    r.add<MapPageLayout>("MapPageLayout");
    r.add<PageMusic>("PageMusic");
    r.add<ScreenIndexDisplayScript>("ScreenIndexDisplayScript");
    r.add<screenIndexScript>("screenIndexScript");
    r.add<levelSelectionBackgroundControl>("levelSelectionBackgroundControl");
    r.add<blockScreenControl>("blockScreenControl");
}

} // namespace game

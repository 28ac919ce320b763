#include "game/GameRegistration.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/achievements/AchievementComponents.hpp"
#include "game/ads/AdComponents.hpp"
#include "game/bosses/BossComponents.hpp"
#include "game/controls/ControlComponents.hpp"
#include "game/enemies/EnemyComponents.hpp"
#include "game/level/LevelState.hpp"
#include "game/levelselect/LevelSelectComponents.hpp"
#include "game/menus/MenuComponents.hpp"
#include "game/movers/MoverComponents.hpp"
#include "game/online/OnlineComponents.hpp"
#include "game/play/FinishLevel.hpp"
#include "game/play/GameMaster.hpp"
#include "game/play/GameOverScript.hpp"
#include "game/play/GameWinPanelScript.hpp"
#include "game/play/GameWinPanelStarSystem.hpp"
#include "game/play/PauseButtonScript.hpp"
#include "game/play/PauseMenu.hpp"
#include "game/play/LostGooPicture.hpp"
#include "game/play/PopSplat.hpp"
#include "game/play/ScreenShake.hpp"
#include "game/play/StarCounterAndTrophyDisplayScript.hpp"
#include "game/play/endGameScreenScript.hpp"
#include "game/play/starCounterScript.hpp"
#include "game/play/winGameNumOfMovesUpdate.hpp"
#include "game/props/PropComponents.hpp"
#include "game/replay/ReplayComponents.hpp"
#include "game/replay/ReplaySession.hpp"
#include "game/tutorial/TutorialComponents.hpp"

#include <nlohmann/json.hpp>

namespace game {

void registerGameComponents() {
    auto& r = eng::ComponentRegistry::global();
    // Level play.
    r.add<GameMaster>("GameMaster");
    r.add<GameWinPanelStarSystem>("GameWinPanelStarSystem");
    r.add<winGameNumOfMovesUpdate>("winGameNumOfMovesUpdate");
    r.add<PauseMenu>("PauseMenu");
    r.add<PauseButtonScript>("PauseButtonScript");
    r.add<GameOverScript>("GameOverScript");
    r.add<GameWinPanelScript>("GameWinPanelScript");
    r.add<starCounterScript>("starCounterScript");
    r.add<StarCounterAndTrophyDisplayScript>("StarCounterAndTrophyDisplayScript");
    r.add<endGameScreenScript>("endGameScreenScript");
    r.add<FinishLevel>("FinishLevel");
    r.add<LostGooPicture>("LostGooPicture");
    r.add<PopSplat>("PopSplat");
    r.add<ScreenShake>("ScreenShake");
    registerControlComponents();
    registerMoverComponents();
    registerEnemyComponents();
    registerPropComponents();
    registerBossComponents();
    registerLevelSelectComponents();
    registerAdComponents();
    registerMenuComponents();
    registerAchievementComponents();
    registerTutorialComponents();
    registerOnlineComponents();
    registerReplayComponents();
}

nlohmann::json gameFlags() { return LevelState::current().flags(); }

nlohmann::json gameDumpEntries() { return {{"replay", ReplaySession::describe()}}; }

void resetGameFlags() {
    LevelState::reset();
    ReplaySession::end();
}

} // namespace game

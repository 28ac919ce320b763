/*
 * Pairs the achievement classes with their registry names in one function, which the game's own
 * registration calls along with those of the other areas.
 */
#include "game/achievements/AchievementComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/achievements/AchivmentScrollerHandler.hpp"
#include "game/achievements/AchivmentTokenFlipControl.hpp"
#include "game/achievements/AchivmentWindowScript.hpp"
#include "game/achievements/AchivmentsImageColorScript.hpp"
#include "game/achievements/TokenFaces.hpp"
#include "game/achievements/TokenGridLayout.hpp"
#include "game/achievements/achivmentItemData.hpp"
#include "game/achievements/detectNewAchivment.hpp"
#include "game/achievements/moveToSpotUIScript.hpp"
#include "game/achievements/newAchivmentTokenFlipControl.hpp"

namespace game {

void registerAchievementComponents() {
    auto& r = eng::ComponentRegistry::global();
    // Each string matches its class name letter for letter, with its odd spelling and lower-case
    // initials. Scene files look components up by these strings, so respelling one here alone
    // would leave scenes asking for a name that is not registered.
    r.add<AchivmentScrollerHandler>("AchivmentScrollerHandler");
    r.add<achivmentItemData>("achivmentItemData");
    r.add<newAchivmentTokenFlipControl>("newAchivmentTokenFlipControl");
    r.add<AchivmentTokenFlipControl>("AchivmentTokenFlipControl");
    r.add<AchivmentsImageColorScript>("AchivmentsImageColorScript");
    r.add<moveToSpotUIScript>("moveToSpotUIScript");
    r.add<AchivmentWindowScript>("AchivmentWindowScript");
    r.add<detectNewAchivment>("detectNewAchivment");
    r.add<TokenFaces>("TokenFaces");
    r.add<TokenGridLayout>("TokenGridLayout");
}

} // namespace game

#include "game/online/OnlineComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/online/InternetCheckerScript.hpp"
#include "game/online/LevelBoardPost.hpp"
#include "game/online/LevelBoardRow.hpp"
#include "game/online/LevelBoardView.hpp"
#include "game/online/ScrollScript.hpp"

namespace game {

void registerOnlineComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<InternetCheckerScript>("InternetCheckerScript");
    r.add<ScrollScript>("ScrollScript");
    r.add<LevelBoardPost>("LevelBoardPost");
    r.add<LevelBoardView>("LevelBoardView");
    r.add<LevelBoardRow>("LevelBoardRow");
}

} // namespace game

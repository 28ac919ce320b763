#include "game/replay/ReplayComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/replay/GhostFinger.hpp"
#include "game/replay/GhostRing.hpp"
#include "game/replay/ReplayPlayer.hpp"
#include "game/replay/RunRecorder.hpp"
#include "game/replay/ShowMeAd.hpp"
#include "game/replay/ShowMeHint.hpp"
#include "game/replay/ShowMeOffer.hpp"
#include "game/replay/WatchYourBest.hpp"

namespace game {

void registerReplayComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<RunRecorder>("RunRecorder");
    r.add<ReplayPlayer>("ReplayPlayer");
    r.add<GhostFinger>("GhostFinger");
    r.add<GhostRing>("GhostRing");
    r.add<ShowMeOffer>("ShowMeOffer");
    r.add<ShowMeAd>("ShowMeAd");
    r.add<WatchYourBest>("WatchYourBest");
    r.add<ShowMeHint>("ShowMeHint");
}

} // namespace game

/*
 * Adds eight advertising components to the global registry, each under its class name written out
 * as a string. RestartPacing is not among them because it is a plain static helper, not a
 * component.
 */
#include "game/ads/AdComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/ads/BannerAd.hpp"
#include "game/ads/BannerForMenus.hpp"
#include "game/ads/MobileAdInitScript.hpp"
#include "game/ads/SkipLevelAdScript.hpp"
#include "game/ads/SkipLevelclicked.hpp"
#include "game/ads/TransitionalAd.hpp"
#include "game/ads/skipLevelBtnVisablityScript.hpp"
#include "game/ads/skipLevelPopUpManager.hpp"

namespace game {

// The keys are plain strings, so renaming a class does not change its key, and a lookup has to use
// the same spelling, including the small first letter of the last two.
void registerAdComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<BannerAd>("BannerAd");
    r.add<BannerForMenus>("BannerForMenus");
    r.add<MobileAdInitScript>("MobileAdInitScript");
    r.add<TransitionalAd>("TransitionalAd");
    r.add<SkipLevelAdScript>("SkipLevelAdScript");
    r.add<SkipLevelclicked>("SkipLevelclicked");
    r.add<skipLevelBtnVisablityScript>("skipLevelBtnVisablityScript");
    r.add<skipLevelPopUpManager>("skipLevelPopUpManager");
}

} // namespace game

#include "game/props/PropComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/props/PortalScript.hpp"
#include "game/props/Shake.hpp"
#include "game/props/ignoreColliderAtStart.hpp"
#include "game/props/randomSkinGen.hpp"
#include "game/props/selfDestroy.hpp"

namespace game {

void registerPropComponents() {
    auto& r = eng::ComponentRegistry::global();
    r.add<PortalScript>("PortalScript");
    r.add<randomSkinGen>("randomSkinGen");
    r.add<selfDestroy>("selfDestroy");
    r.add<Shake>("Shake");
    r.add<ignoreColliderAtStart>("ignoreColliderAtStart");
}

} // namespace game

/*
 * Fills the global component registry with the control classes, pairing each class with a string
 * name. The strings here equal the class names, including their unusual spellings and lower-case
 * initials.
 */
#include "game/controls/ControlComponents.hpp"

#include "engine/reflect/ComponentRegistry.hpp"
#include "game/controls/CannonMovment.hpp"
#include "game/controls/CannonShot.hpp"
#include "game/controls/CantDragIt.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/controls/DrawManager.hpp"
#include "game/controls/DrawnWall.hpp"
#include "game/controls/LineDrawScript.hpp"
#include "game/controls/PowerMeterUpdateFill.hpp"
#include "game/controls/Projectile.hpp"
#include "game/controls/ProjectileMovment.hpp"
#include "game/controls/ReloaderScript.hpp"
#include "game/controls/Shooting.hpp"
#include "game/controls/SizeIncreaseOnTouchScript.hpp"
#include "game/controls/ShootingSpotRorationScript.hpp"
#include "game/controls/SprintToTouch.hpp"
#include "game/controls/followCamera.hpp"
#include "game/controls/followShotSpot.hpp"
#include "game/controls/hintpinkgoolinerender.hpp"
#include "game/controls/projectilebodychangeScript.hpp"
#include "game/controls/sizeChangeSupportScript.hpp"
#include "game/controls/sizeIncreaseScript.hpp"

namespace game {

// Scene files refer to these strings, so renaming a class must leave its string alone unless the
// scenes change too. A new control needs its include above and a line here. Call this before
// loading a scene that uses the names.
void registerControlComponents() {
    // Held by reference, so the additions reach the global registry itself.
    auto& r = eng::ComponentRegistry::global();
    r.add<DragAndDrop>("DragAndDrop");
    r.add<CantDragIt>("CantDragIt");
    r.add<ProjectileMovment>("ProjectileMovment");
    r.add<Shooting>("Shooting");
    r.add<projectilebodychangeScript>("projectilebodychangeScript");
    r.add<ShootingSpotRorationScript>("ShootingSpotRorationScript");
    // The cannon.
    r.add<CannonMovment>("CannonMovment");
    r.add<CannonShot>("CannonShot");
    r.add<ReloaderScript>("ReloaderScript");
    r.add<PowerMeterUpdateFill>("PowerMeterUpdateFill");
    r.add<Projectile>("Projectile");
    r.add<followShotSpot>("followShotSpot");
    r.add<followCamera>("followCamera");
    // Drawing.
    r.add<DrawManager>("DrawManager");
    r.add<DrawnWall>("DrawnWall");
    r.add<LineDrawScript>("LineDrawScript");
    // The string is plain text that the compiler cannot check against the class, so a typing slip
    // in it would still build.
    r.add<hintpinkgoolinerender>("hintpinkgoolinerender");
    // Goo that swell or sprint instead of being dragged.
    r.add<SizeIncreaseOnTouchScript>("SizeIncreaseOnTouchScript");
    r.add<sizeIncreaseScript>("sizeIncreaseScript");
    r.add<sizeChangeSupportScript>("sizeChangeSupportScript");
    r.add<SprintToTouch>("SprintToTouch");
}

} // namespace game

#include "CoreFixture.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/RenderComponents.hpp"

#include <gtest/gtest.h>

namespace {
eng::Camera& addCamera(eng::Scene& scene, const std::string& name, bool tagged) {
    auto& o = scene.createObject(name);
    if (tagged) o.setTag("MainCamera");
    return o.addComponent<eng::Camera>();
}
} // namespace

// The main camera is looked up many times a frame and the answer is kept; it must still
// follow cameras switched off and on, removed, and scenes reloaded.
TEST(CameraLookup, FollowsSwitchesRemovalsAndReloads) {
    eng::registerRenderComponents();
    CoreFixture f;
    f.engine->start("core_order");
    EXPECT_EQ(eng::Camera::main(), nullptr);
    eng::Camera& plain = addCamera(f.scene(), "Plain", false);
    EXPECT_EQ(eng::Camera::main(), &plain) << "without a tagged camera, the first live one";
    eng::Camera& tagged = addCamera(f.scene(), "Tagged", true);
    EXPECT_EQ(eng::Camera::main(), &tagged);
    tagged.gameObject().setActive(false);
    EXPECT_EQ(eng::Camera::main(), &plain);
    tagged.gameObject().setActive(true);
    EXPECT_EQ(eng::Camera::main(), &tagged);
    plain.setEnabled(false);
    eng::SceneManager::destroy(&tagged.gameObject());
    f.frames(1);
    EXPECT_EQ(eng::Camera::main(), nullptr);

    eng::SceneManager::loadScene("core_order");
    f.frames(1);
    eng::Camera& fresh = addCamera(f.scene(), "Fresh", true);
    EXPECT_EQ(eng::Camera::main(), &fresh) << "a reloaded scene finds its own camera";
}

#include "engine/core/Scene.hpp"

#include "engine/core/GameObject.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Marker : public eng::Component {};
class Special : public Marker {};
class Other : public eng::Component {};

using Markers = std::vector<Marker*>;

class SceneTypeList : public ::testing::Test {
protected:
    eng::Scene scene{"lists", 0};
};

TEST_F(SceneTypeList, FollowsAddsInSceneOrderWithDerivedTypesAndAnyState) {
    eng::GameObject& a = scene.createObject("A");
    eng::GameObject& b = scene.createObject("B");
    // Asking before a Marker exists makes the later calls prove that adds reach a list already
    // asked for.
    EXPECT_TRUE(scene.componentsOfType<Marker>().empty());
    Marker& onB = b.addComponent<Marker>();
    a.addComponent<Other>();
    eng::GameObject& child = scene.createObject("Child", &a);
    Special& onChild = child.addComponent<Special>();
    Marker& onA = a.addComponent<Marker>();
    child.setActive(false);
    // A comes before B with its child in between, though B's marker was added first: the order is
    // that of the tree.
    EXPECT_EQ(scene.componentsOfType<Marker>(), (Markers{&onA, &onChild, &onB}));
    EXPECT_EQ(scene.findObjectsOfType<Marker>(), (Markers{&onA, &onB})) << "only active objects";
    EXPECT_EQ(scene.findObjectsOfType<Marker>(true), (Markers{&onA, &onChild, &onB}));
}

TEST_F(SceneTypeList, FollowsDestructionAndMovesInTheTree) {
    eng::GameObject& a = scene.createObject("A");
    eng::GameObject& b = scene.createObject("B");
    eng::GameObject& c = scene.createObject("C");
    Marker& onA = a.addComponent<Marker>();
    Marker& onB = b.addComponent<Marker>();
    Marker& onC = c.addComponent<Marker>();
    ASSERT_EQ(scene.componentsOfType<Marker>(), (Markers{&onA, &onB, &onC}));
    c.setParent(&a);
    EXPECT_EQ(scene.componentsOfType<Marker>(), (Markers{&onA, &onC, &onB}));
    scene.destroy(b);
    // The list is read again once destroyMarked has followed destroy.
    scene.destroyMarked();
    EXPECT_EQ(scene.componentsOfType<Marker>(), (Markers{&onA, &onC}));
    scene.destroy(onA);
    scene.destroyMarked();
    EXPECT_EQ(scene.componentsOfType<Marker>(), (Markers{&onC}));
}

} // namespace

#pragma once
#include "LevelFixture.hpp"

#include "engine/core/Scene.hpp"
#include "engine/core/Transform.hpp"

// Movers tried one at a time on a quiet level: the warm-up, whose goo stay put and whose
// clock outlasts every case here.
class MoverFixture : public LevelFixture {
protected:
    void SetUp() override { start("Level1"); }

    // A fresh object at `at` carrying a new T; its Start comes with the next frame.
    template <class T>
    T& place(eng::Vec3 at, const std::string& name = "Mover") {
        eng::GameObject& object = h->scene().createObject(name);
        object.transform().setPosition(at);
        return object.addComponent<T>();
    }
    static eng::Vec3 at(const eng::Component& c) { return c.transform().position(); }
};

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Animator;
}

namespace game {

// The new-challenge badge: shows while a newly achieved challenge waits to be seen, and is
// hidden (clearing the announcement) by its own control.
class detectNewAchivment : public eng::Component {
public:
    eng::Handle<eng::Animator> anim;
    int Status = 0;
    bool isActive = false;

    static void describe(eng::TypeBuilder<detectNewAchivment>& t);

    void Awake() override;
    void Update() override;
    void clicked();

private:
    void showIfNew();
};

} // namespace game

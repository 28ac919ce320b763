#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

class TutorialManagerScript;

// The target of the tutorial's drag exercise: whatever reaches it completes the exercise.
class markerScript : public eng::Component {
public:
    eng::Handle<TutorialManagerScript> manager;

    static void describe(eng::TypeBuilder<markerScript>& t);

    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

} // namespace game

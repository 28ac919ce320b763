#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Whether a level offers skipping: without it, the skip button and its holder stay hidden.
class skipLevelBtnVisablityScript : public eng::Component {
public:
    bool showSkipButton = true;
    eng::Handle<eng::GameObject> buttonContainer;

    static void describe(eng::TypeBuilder<skipLevelBtnVisablityScript>& t);

    void Awake() override;
    void Start() override;
};

} // namespace game

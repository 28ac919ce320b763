#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Starts the advertising SDK when its scene loads; nothing waits for it to finish.
class MobileAdInitScript : public eng::Component {
public:
    static void describe(eng::TypeBuilder<MobileAdInitScript>& t);

    void Awake() override;
};

} // namespace game

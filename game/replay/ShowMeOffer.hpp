#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// "Show me" on the game-over panel: after two losses of the level in a row (and when the
// level has a stored winning line) its button shows, and a tap plays that line.
class ShowMeOffer : public eng::Component {
public:
    static constexpr int kLossesBeforeOffer = 2;

    eng::Handle<eng::GameObject> button;
    int levelIndex = 0;
    bool hasLine = false;

    static void describe(eng::TypeBuilder<ShowMeOffer>& t);

    void Awake() override;
    void Update() override;

    void showMe();
};

} // namespace game

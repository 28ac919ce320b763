#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace game {

// The twelve milestone tokens: unlocked by the player's level stars, and two of them by
// finishing the boss levels.
class AchivmentWindowScript : public eng::Component {
public:
    int totalStarCount = 0;
    std::vector<eng::Handle<eng::GameObject>> AchivmentTokens;

    static void describe(eng::TypeBuilder<AchivmentWindowScript>& t);

    void Awake() override;

private:
    bool unlocked(size_t token) const;
};

} // namespace game

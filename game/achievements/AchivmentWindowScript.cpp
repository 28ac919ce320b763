#include "game/achievements/AchivmentWindowScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/achievements/AchivmentsImageColorScript.hpp"
#include "game/level/Data.hpp"

#include <array>

namespace game {

void AchivmentWindowScript::describe(eng::TypeBuilder<AchivmentWindowScript>& t) {
    t.field("totalStarCount", &AchivmentWindowScript::totalStarCount)
        .field("AchivmentTokens", &AchivmentWindowScript::AchivmentTokens);
}

namespace {
// What opens each token: a number of level stars, or a finished boss level (its build index).
struct Milestone {
    int stars;
    int bossLevel;
};
constexpr int kNoBoss = 0;
constexpr int kOgreLevel = 31;
constexpr int kBlackHoleLevel = 61;
constexpr std::array<Milestone, 12> kMilestones{{
    {3, kNoBoss}, {20, kNoBoss}, {50, kNoBoss}, {70, kNoBoss}, {0, kOgreLevel}, {90, kNoBoss},
    {100, kNoBoss}, {120, kNoBoss}, {140, kNoBoss}, {160, kNoBoss}, {0, kBlackHoleLevel}, {180, kNoBoss},
}};
} // namespace

void AchivmentWindowScript::Awake() {
    totalStarCount = Data::getTotalStarsCount();
    for (size_t i = 0; i < AchivmentTokens.size(); ++i) {
        auto* colour = AchivmentTokens[i] ? AchivmentTokens[i]->getComponent<AchivmentsImageColorScript>() : nullptr;
        // A skipped slot still uses up its index, so the tokens after it keep their own
        // milestones.
        if (!colour) continue;
        if (unlocked(i)) colour->setUnLock();
        else colour->setLock();
    }
}

bool AchivmentWindowScript::unlocked(size_t token) const {
    // Tokens past the twelfth have no milestone and stay locked.
    if (token >= kMilestones.size()) return false;
    const Milestone& m = kMilestones[token];
    // The boss test has to come first: boss rows carry 0 stars, which a total of 0 would already
    // meet.
    if (m.bossLevel != kNoBoss) return Data::readBool(Data::isFinishedKey(m.bossLevel), false);
    return totalStarCount >= m.stars;
}

} // namespace game

#pragma once
#include "engine/reflect/AssetName.hpp"
#include "game/achievements/AchivmentTokenFlipControl.hpp"

#include <string>

namespace eng {
class Image;
class Text;
} // namespace eng

namespace game {

class AchivmentScrollerHandler;
class achivmentItemData;

// One challenge token of the achievement window: tapping turns it and selects it in the
// info panel; tapping an achieved challenge's token also pays its stars once, with a
// reward effect and one flying star per star.
class newAchivmentTokenFlipControl : public AchivmentTokenFlipControl {
public:
    static constexpr float kStarInterval = 0.1f;

    eng::Handle<eng::Image> star;
    eng::Handle<eng::Image> icon;
    eng::Handle<eng::Text> text;
    std::string description;
    std::string progression;
    eng::Handle<AchivmentScrollerHandler> achivmentHandler;
    eng::Handle<achivmentItemData> data;
    eng::PrefabName rewardPE;
    eng::PrefabName StarEffetct;
    // How long a reward effect stays before it is removed.
    float rewardLifetime = 1.5f;

    static void describe(eng::TypeBuilder<newAchivmentTokenFlipControl>& t);

    void Start() override;
    void clicked();
    void setToUnFliped();
    void setCompleteScaleAnim();
    void flipAndComplete();

private:
    int recordStatus() const;
    void spawnReward();
    eng::Routine ExecuteAfterTime();
};

} // namespace game

#include "game/achievements/newAchivmentTokenFlipControl.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/achievements/AchivmentScrollerHandler.hpp"
#include "game/achievements/ChildComponent.hpp"
#include "game/achievements/UiPlace.hpp"
#include "game/achievements/achivmentItemData.hpp"
#include "game/level/Data.hpp"

namespace game {

void newAchivmentTokenFlipControl::describe(eng::TypeBuilder<newAchivmentTokenFlipControl>& t) {
    // Brings in the inherited fields but not flipIt, which the base class registers separately;
    // this token is turned through clicked.
    describeFlip(t);
    t.field("description", &newAchivmentTokenFlipControl::description)
        .field("progression", &newAchivmentTokenFlipControl::progression)
        .field("rewardPE", &newAchivmentTokenFlipControl::rewardPE)
        .field("StarEffetct", &newAchivmentTokenFlipControl::StarEffetct)
        .field("rewardLifetime", &newAchivmentTokenFlipControl::rewardLifetime)
        .operation("clicked", &newAchivmentTokenFlipControl::clicked)
        .operation("setToUnFliped", &newAchivmentTokenFlipControl::setToUnFliped)
        .operation("setCompleteScaleAnim", &newAchivmentTokenFlipControl::setCompleteScaleAnim)
        .operation("flipAndComplete", &newAchivmentTokenFlipControl::flipAndComplete);
}

void newAchivmentTokenFlipControl::Start() {
    AchivmentTokenFlipControl::Start();
    data = childComponent<achivmentItemData>(gameObject(), "data");
    text = childComponent<eng::Text>(gameObject(), "text");
    star = childComponent<eng::Image>(gameObject(), "star");
    icon = childComponent<eng::Image>(gameObject(), "Image");
    if (data) {
        description = data->achivment.description;
        progression = std::to_string(data->achivment.progression);
    }
    if (eng::GameObject* handler = eng::SceneManager::findWithTag("AchivmentHandler"))
        achivmentHandler = handler->getComponent<AchivmentScrollerHandler>();
    if (recordStatus() == common::ChallengeStatus::achieved) setCompleteScaleAnim();
}

int newAchivmentTokenFlipControl::recordStatus() const { return data ? data->achivment.status : common::ChallengeStatus::open; }

void newAchivmentTokenFlipControl::clicked() {
    if (isRunining) return;
    // Turning to the back selects this token; turning back to the front clears the choice.
    if (achivmentHandler) achivmentHandler->updateInfoPanel(description, progression, !isTextShowen, recordStatus());
    if (recordStatus() == common::ChallengeStatus::achieved) {
        Achivment& record = data->achivment;
        Data::saveStarFromChallenges(record.stars);
        Data::saveChallengeStatus(record.id, common::ChallengeStatus::collected);
        spawnReward();
        startRoutine(ExecuteAfterTime());
        if (text) text->text = "Done";
        record.status = 2;
    }
    startRoutine(flip());
}

// Asked by another token's selection; a flip under way is not waited for.
void newAchivmentTokenFlipControl::setToUnFliped() {
    // The flag already names the side being turned to, so a token halfway to its text is turned
    // back as well, while one on its way to the picture is left alone.
    if (isTextShowen) startRoutine(flip());
}

void newAchivmentTokenFlipControl::setCompleteScaleAnim() {
    if (animator) animator->setTrigger("newComplete");
}

// Shows the token as collected, for animations and controls; pays nothing.
void newAchivmentTokenFlipControl::flipAndComplete() {
    if (achivmentHandler) achivmentHandler->updateInfoPanel(description, progression, true, recordStatus());
    if (text) {
        text->setEnabled(true);
        text->text = "Done";
    }
    if (star) star->setEnabled(true);
    if (icon) icon->setEnabled(false);
    spawnReward();
    // Set by hand because no flip runs here; the next turn then goes to the picture.
    isTextShowen = true;
}

void newAchivmentTokenFlipControl::spawnReward() {
    if (rewardPE.empty()) return;
    eng::Vec3 at = UiPlace::of(gameObject());
    // The effect is placed at depth 0 whatever the token's own z, unlike the flying stars, which
    // are given the token's z.
    at.z = 0.f;
    if (eng::GameObject* effect = UiPlace::spawnOver(gameObject(), rewardPE.name, at))
        eng::SceneManager::destroy(effect, rewardLifetime);
}

// One flying star per rewarded star, 0.1 s apart, each from a point just around the token.
eng::Routine newAchivmentTokenFlipControl::ExecuteAfterTime() {
    const int stars = data ? data->achivment.stars : 0;
    for (int i = 0; i < stars; ++i) {
        if (!StarEffetct.empty()) {
            const eng::Vec3 here = UiPlace::of(gameObject());
            const float a = static_cast<float>(eng::Random::cosmeticInt(-1, 1));
            const float b = static_cast<float>(eng::Random::cosmeticInt(-1, 1));
            UiPlace::spawnOver(gameObject(), StarEffetct.name, {here.x + a, here.y + b, here.z});
        }
        co_await eng::seconds(kStarInterval);
    }
}

} // namespace game

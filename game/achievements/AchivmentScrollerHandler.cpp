#include "game/achievements/AchivmentScrollerHandler.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/achievements/AchivmentsImageColorScript.hpp"
#include "game/achievements/ChildComponent.hpp"
#include "game/achievements/achivmentItemData.hpp"
#include "game/achievements/newAchivmentTokenFlipControl.hpp"
#include "game/level/Data.hpp"

namespace game {
namespace {
using common::ChallengeStatus;

const char* const kPrompt = "Choose an achivment for more information";
} // namespace

void AchivmentScrollerHandler::describe(eng::TypeBuilder<AchivmentScrollerHandler>& t) {
    t.field("scrollContent", &AchivmentScrollerHandler::scrollContent)
        .field("scrollItemTemplate", &AchivmentScrollerHandler::scrollItemTemplate)
        .field("achivmentImages", &AchivmentScrollerHandler::achivmentImages)
        .field("infoPanel", &AchivmentScrollerHandler::infoPanel)
        .field("tokenList", &AchivmentScrollerHandler::tokenList)
        .field("achivmentData", &AchivmentScrollerHandler::achivmentData)
        .operation("refresh", &AchivmentScrollerHandler::refresh)
        .operation("UnFlipAllTokens", &AchivmentScrollerHandler::UnFlipAllTokens)
        .operation("adjustForClosing", &AchivmentScrollerHandler::adjustForClosing);
}

void AchivmentScrollerHandler::Start() { build(); }

void AchivmentScrollerHandler::build() {
    // `refresh` comes here with a full list; without this the handles of discarded tokens would
    // stay in front of the new ones.
    tokenList.clear();
    achivmentData = getChallengesData();
    for (size_t i = 0; i < achivmentData.size(); ++i) generateItem(static_cast<int>(i), achivmentData[i]);
    built_ = true;
}

std::vector<AchivmentScrollerHandler::Achivment> AchivmentScrollerHandler::getChallengesData() const {
    std::vector<Achivment> records;
    // One record per icon; the catalogue bounds it too.
    const auto& catalogue = common::ChallengeCatalogue::kChallenges;
    const size_t count = std::min(achivmentImages.size(), catalogue.size());
    for (size_t id = 0; id < count; ++id)
        records.push_back(initChallengeData(catalogue[id].id, catalogue[id].stars, std::string(catalogue[id].text)));
    return records;
}

AchivmentScrollerHandler::Achivment AchivmentScrollerHandler::initChallengeData(int challengeNumber, int stars,
                                                                              const std::string& descrip) const {
    return {challengeNumber, descrip, stars, Data::getChallengeStatus(challengeNumber),
            Data::getChallengeProgression(challengeNumber)};
}

void AchivmentScrollerHandler::generateItem(int itemNumber, const Achivment& achivment) {
    if (!scrollContent) return;
    eng::GameObject* token = eng::SceneManager::instantiate(scrollItemTemplate.name, {}, {}, scrollContent.get());
    if (!token) return;
    token->setName("Token" + std::to_string(achivment.id)); // one path per token
    if (auto* item = childComponent<achivmentItemData>(*token, "data")) item->achivment = achivment;
    auto* label = childComponent<eng::Text>(*token, "text");
    auto* picture = childComponent<eng::Image>(*token, "Image");
    auto* starImage = childComponent<eng::Image>(*token, "star");
    if (label) label->text = std::to_string(achivment.stars);
    if (picture && static_cast<size_t>(itemNumber) < achivmentImages.size()) picture->sprite = achivmentImages[itemNumber];
    // The back stays hidden until the token turns.
    if (starImage) starImage->setEnabled(false);
    if (label) label->setEnabled(false);
    tokenList.emplace_back(token->getComponent<newAchivmentTokenFlipControl>());

    auto* colour = token->getComponent<AchivmentsImageColorScript>();
    switch (achivment.status) {
    case ChallengeStatus::open:
        if (colour) colour->setLock();
        break;
    case ChallengeStatus::achieved:
    case ChallengeStatus::collected:
        if (colour) colour->setUnLock();
        break;
    default: return;
    }
    if (achivment.status == ChallengeStatus::collected && label) label->text = "Done";
}

// Rebuilds the tokens from the store. Before the window's first build there is nothing to
// rebuild: that build comes with its first frame.
void AchivmentScrollerHandler::refresh() {
    if (!built_) return;
    if (scrollContent) {
        for (eng::GameObject* child : scrollContent->children()) {
            child->setActive(false); // out of the layout at once; gone at the end of the frame
            eng::SceneManager::destroy(child);
        }
    }
    // The old tokens last until the end of the frame, so for that time old and new ones with the
    // same names sit side by side under the content.
    build();
}

void AchivmentScrollerHandler::updateInfoPanel(const std::string& info, const std::string& prog, bool isActive,
                                               int status) {
    if (!isActive) return setInfo(kPrompt, "");
    UnFlipAllTokens();
    std::string progress;
    if (status != ChallengeStatus::open) progress = "Complete";
    else if (prog == "0") progress = "In Progress";
    else progress = "Progression: " + prog;
    setInfo(info, progress);
}

void AchivmentScrollerHandler::setInfo(const std::string& info, const std::string& prog) {
    if (!infoPanel) return;
    if (auto* line = childComponent<eng::Text>(*infoPanel, "text")) line->text = info;
    if (auto* line = childComponent<eng::Text>(*infoPanel, "progtext")) line->text = prog;
}

void AchivmentScrollerHandler::UnFlipAllTokens() {
    for (const auto& token : tokenList)
        if (token) token->setToUnFliped();
}

void AchivmentScrollerHandler::adjustForClosing() {
    // Unlike `updateInfoPanel`, this resets the panel and also gives each token its own closing
    // adjustment in place of the usual turn back.
    setInfo(kPrompt, "");
    for (const auto& token : tokenList)
        if (token) token->adjustmentForWindowCloseing();
}

} // namespace game

#include "game/online/ScrollScript.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/net/LeaderboardClient.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/ScrollView.hpp"
#include "engine/ui/Text.hpp"
#include "game/achievements/ChildComponent.hpp"
#include "game/level/Data.hpp"
#include "game/online/InternetCheckerScript.hpp"
#include "game/online/LevelBoardOutbox.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"

#include <algorithm>

namespace game {
namespace {
constexpr const char* kMainMenu = "MainMenu";
constexpr int kTopTen = 10;
constexpr int kTopThree = 3;
} // namespace

void ScrollScript::describe(eng::TypeBuilder<ScrollScript>& t) {
    t.field("scrollView", &ScrollScript::scrollView)
        .field("scrollContent", &ScrollScript::scrollContent)
        .field("scrollItemTemplate", &ScrollScript::scrollItemTemplate)
        .field("internetCheck", &ScrollScript::internetCheck)
        .field("isRefreshDone", &ScrollScript::isRefreshDone)
        .field("amountOfStars", &ScrollScript::amountOfStars)
        .field("gooImages", &ScrollScript::gooImages)
        .field("loadingObject", &ScrollScript::loadingObject)
        .field("refreshBtn", &ScrollScript::refreshBtn)
        .field("errorsArray", &ScrollScript::errorsArray)
        .field("isInternetAvilable", &ScrollScript::isInternetAvilable)
        .field("isPlayerSyncedOnline", &ScrollScript::isPlayerSyncedOnline)
        .field("bigNameText", &ScrollScript::bigNameText)
        .field("bestPlayerName", &ScrollScript::bestPlayerName)
        .field("checkForInternetTimer", &ScrollScript::checkForInternetTimer)
        .operation("startPreFlow", &ScrollScript::startPreFlow)
        .operation("startMainSlow", &ScrollScript::startMainSlow)
        .operation("updateInternetStatusResultAndHandleErrors", &ScrollScript::updateInternetStatusResultAndHandleErrors)
        .operation("refreshScoreBoard", &ScrollScript::refreshScoreBoard)
        .operation("tryAddNewName", &ScrollScript::tryAddNewName)
        .operation("goToMainMenu", &ScrollScript::goToMainMenu);
}

// The client is found when the screen is made, so that no operation ever runs without it.
void ScrollScript::Awake() { dl = &eng::Services::theLeaderboard(); }

void ScrollScript::Start() {
    using NamedToken = eng::LeaderboardClient::NamedToken;
    dl->keepTokensWith({[] { return NamedToken{Data::getLeaderboardTokenName(), Data::getLeaderboardToken()}; },
                        [](const NamedToken& kept) { Data::saveLeaderboardToken(kept.name, kept.token); }});
    dl->setCompletionListener([this] { startMainSlow(); });
    amountOfStars = Data::allStarsCount();
    showName();
    if (!internetCheck) return;
    internetCheck->addListener([this] { startPreFlow(); });
    internetCheck->StartInternetCheck();
}

// Both listeners capture this, so they must go before the component does; a late verdict or reply
// would otherwise call into a destroyed screen.
void ScrollScript::OnDestroy() {
    if (internetCheck) internetCheck->RemoveListener();
    if (dl) dl->removeCompletionListener(); // never awake: nothing to remove
}

void ScrollScript::startPreFlow() {
    if (!internetCheck) return;
    internetCheck->RemoveListener();
    isInternetAvilable = internetCheck->GetResult();
    if (!isInternetAvilable) {
        showLoading(false);
        showPanel(kOfflinePanel, true);
        return;
    }
    // A player who has no name yet (the tutorial not played) picks one first.
    if (!isNameIsValid(Data::getName())) {
        showLoading(false);
        setRefreshUsable(false);
        showPanel(kNameEntryPanel, true);
        return;
    }
    isPlayerSyncedOnline = IsPlayerNameSyncedOnline();
    if (isPlayerSyncedOnline)
        addScore(Data::getName());
    else
        dl->getScore(Data::getName());
}

void ScrollScript::startMainSlow() {
    // A refusal is tested first, because the list would otherwise be read as a listing or as the
    // answer to a lookup.
    if (dl->nameRefused()) return handleNameRefused();
    updateScoreListFromServer();
    if (isPlayerSyncedOnline)
        showListing();
    else
        handleNameCheck();
}

void ScrollScript::showListing() {
    // A failed request: the screen keeps waiting, loading indicator and all.
    if (scoreList.empty()) return;
    for (size_t i = 0; i < scoreList.size(); ++i) generateItem(static_cast<int>(i) + 1, scoreList[i]);
    if (bestPlayerName) bestPlayerName->text = scoreList.front().name;
    if (scrollView) scrollView->scrollToTop();
    isRefreshDone = true;
    setRefreshUsable(true);
    showLoading(false);
    checkAnyChallengesCompleted();
    // The name is registered and the network is here: lines won offline go now.
    LevelBoardOutbox::sendWaiting();
}

// The reply to looking up the stored name: someone holds it, or it is free to register.
void ScrollScript::handleNameCheck() {
    setRefreshUsable(false);
    if (!scoreList.empty()) {
        // With the entry panel open the player is already choosing a name, so the notice is not
        // raised as well.
        if (!panelShowing(kNameEntryPanel)) showPanel(kNameTakenPanel, true);
        showLoading(false);
        return;
    }
    showLoading(true);
    // The name is free, so posting the score registers it. The flag set below sends the reply to
    // showListing instead of back here; a refusal clears it again in handleNameRefused.
    addScore(Data::getName());
    Data::saveNameIsSyncOnline();
    isPlayerSyncedOnline = true;
}

// The board gave the name to someone else after all (taken between the check and the
// registration, or a name that was never this player's): the player picks another.
void ScrollScript::handleNameRefused() {
    Data::saveNameIsNotSyncOnline();
    isPlayerSyncedOnline = false;
    setRefreshUsable(false);
    showLoading(false);
    showPanel(kNameTakenPanel, true);
}

void ScrollScript::updateScoreListFromServer() { scoreList = dl->entriesHighestFirst(); }

void ScrollScript::refreshScoreBoard() {
    showLoading(true);
    if (!isRefreshDone) return;
    // Cleared until showListing has built the new rows, so that only one refresh is under way at a
    // time.
    isRefreshDone = false;
    setRefreshUsable(false);
    dl->getScores();
    // The old rows must go, since showListing only adds: a second listing of 10 would otherwise
    // leave 20 rows.
    removeRows();
}

void ScrollScript::tryAddNewName() {
    eng::GameObject* input = inNameEntry(kNameInput);
    auto* field = input ? input->getComponent<eng::InputField>() : nullptr;
    // A missing panel, input object or field yields an empty name, which then goes through the
    // same validity check as typed text.
    const std::string name = field ? field->text() : "";
    if (!isNameIsValid(name)) {
        eng::GameObject* label = inNameEntry(kErrorText);
        if (auto* text = label ? label->getComponent<eng::Text>() : nullptr)
            text->text = TutorialManagerScript::kNameRejection;
        return;
    }
    // The name must be saved first: showName and tryToSyncName both read it back from Data, and
    // the latter ignores its argument.
    saveName(name);
    showName();
    tryToSyncName(name);
    showPanel(kNameEntryPanel, false);
    showLoading(true);
}

void ScrollScript::addScore(const std::string& name) { dl->addScore(name, amountOfStars); }

void ScrollScript::goToMainMenu() { eng::SceneManager::loadScene(kMainMenu); }

bool ScrollScript::IsPlayerNameSyncedOnline() { return Data::isNameSyncedOnline(); }

bool ScrollScript::isNameIsValid(const std::string& name) { return TutorialManagerScript::isNameIsValid(name); }

void ScrollScript::saveName(const std::string& name) { Data::saveName(name); }

void ScrollScript::tryToSyncName(const std::string&) { dl->getScore(Data::getName()); }

void ScrollScript::generateItem(int itemNumber, const eng::BoardEntry& scoreObj) {
    if (!scrollContent) return;
    eng::GameObject* row = eng::SceneManager::instantiate(scrollItemTemplate.name, {}, {}, scrollContent.get());
    if (!row) return;
    row->setName("Row" + std::to_string(itemNumber)); // one path per row
    if (auto* place = childComponent<eng::Text>(*row, "placeText")) place->text = std::to_string(itemNumber);
    if (auto* name = childComponent<eng::Text>(*row, "nameText")) name->text = scoreObj.name;
    if (auto* score = childComponent<eng::Text>(*row, "scoreText")) score->text = std::to_string(scoreObj.score);
    if (auto* goo = childComponent<eng::Image>(*row, "goo")) goo->sprite = getRightImage(itemNumber);
    // The player finds their own row by its glow.
    if (eng::GameObject* own = row->findChild("ownGlow")) own->setActive(scoreObj.name == Data::getName());
}

eng::SpriteName ScrollScript::getRightImage(int itemNumber) const {
    // An empty list would make the remainder below divide by zero. With 3 images, places 1, 2, 3
    // and 4 take images 1, 2, 0 and 1, so the images repeat down the board.
    if (gooImages.empty()) return {};
    return gooImages[static_cast<size_t>(itemNumber) % gooImages.size()];
}

void ScrollScript::checkAnyChallengesCompleted() {
    const std::string name = Data::getName();
    const int places = std::min(kTopTen, static_cast<int>(scoreList.size()));
    for (int place = 1; place <= places; ++place) {
        if (scoreList[static_cast<size_t>(place) - 1].name != name) continue;
        Data::saveChallengeStatus(kTopTenChallenge, common::ChallengeStatus::achieved);
        if (place <= kTopThree) Data::saveChallengeStatus(kTopThreeChallenge, common::ChallengeStatus::achieved);
    }
}

void ScrollScript::Update() {
    // The offline panel claims the tap first, so a single tap cannot both leave the screen and
    // open the name entry.
    if (panelShowing(kOfflinePanel)) {
        if (TutorialManagerScript::tapped()) eng::SceneManager::loadScene(kMainMenu);
    } else if (panelShowing(kNameTakenPanel) && TutorialManagerScript::tapped()) {
        showPanel(kNameTakenPanel, false);
        showPanel(kNameEntryPanel, true);
    }
    // Counts only while the last verdict was online. Before the first verdict this keeps the
    // periodic listener from mixing with the one set in Start.
    if (isInternetAvilable) countDownToNextCheck();
}

void ScrollScript::countDownToNextCheck() {
    // The timer has to fall below zero, not just reach it. From 7 with frames of 0.5 seconds it
    // stands at 0 after 14 frames and at -0.5 after the 15th, and the 16th launches the check.
    if (checkForInternetTimer >= 0.f) {
        checkForInternetTimer -= eng::Time::deltaTime();
        return;
    }
    // One check at a time: a slow answer must not pile up a request every frame.
    if (periodicCheckRunning_ || !internetCheck) return;
    periodicCheckRunning_ = true;
    internetCheck->addListener([this] { updateInternetStatusResultAndHandleErrors(); });
    internetCheck->StartInternetCheck();
}

void ScrollScript::updateInternetStatusResultAndHandleErrors() {
    if (!internetCheck) return;
    internetCheck->RemoveListener();
    periodicCheckRunning_ = false;
    // Restarted at the verdict, not at the launch, so the pause between checks is 7 seconds plus
    // the time the reply took.
    checkForInternetTimer = kCheckSeconds;
    isInternetAvilable = internetCheck->GetResult();
    if (isInternetAvilable) return;
    showLoading(false);
    showPanel(kOfflinePanel, true);
    // The name panels are closed so that only the offline panel is left to answer a tap.
    showPanel(kNameTakenPanel, false);
    showPanel(kNameEntryPanel, false);
}

void ScrollScript::showLoading(bool shown) {
    if (loadingObject) loadingObject->setActive(shown);
}

// Guards the other panel helpers: errorsArray may be shorter than the panel indices or hold an
// empty handle. A negative index turns into a huge size_t and fails the range test too.
bool ScrollScript::panelExists(int index) const {
    return static_cast<size_t>(index) < errorsArray.size() && errorsArray[static_cast<size_t>(index)];
}

void ScrollScript::showPanel(int index, bool shown) {
    if (panelExists(index)) errorsArray[static_cast<size_t>(index)]->setActive(shown);
}

bool ScrollScript::panelShowing(int index) const {
    return panelExists(index) && errorsArray[static_cast<size_t>(index)]->activeSelf();
}

void ScrollScript::setRefreshUsable(bool usable) {
    if (refreshBtn) refreshBtn->interactable = usable;
}

void ScrollScript::showName() {
    if (bigNameText) bigNameText->text = Data::getName();
}

void ScrollScript::removeRows() {
    if (!scrollContent) return;
    for (eng::GameObject* child : scrollContent->children()) {
        child->setActive(false); // out of the layout at once; gone at the end of the frame
        eng::SceneManager::destroy(child);
    }
}

eng::GameObject* ScrollScript::inNameEntry(const std::string& name) const {
    if (!panelExists(kNameEntryPanel)) return nullptr;
    eng::GameObject* found = nullptr;
    errorsArray[kNameEntryPanel]->forEachInHierarchy([&](eng::GameObject& o) {
        // Keeps the first object with this name; the walk goes on, but later matches are ignored.
        if (!found && o.name() == name) found = &o;
    });
    return found;
}

} // namespace game

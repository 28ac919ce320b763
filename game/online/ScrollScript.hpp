#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/net/BoardEntry.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>
#include <vector>

namespace eng {
class Button;
class LeaderboardClient;
class ScrollView;
class Text;
} // namespace eng

namespace game {

class InternetCheckerScript;

// The leaderboard screen. It checks the connection, then posts the player's stars under
// the stored name and lists the board best first; a name not yet registered is first
// looked up, registered when free and replaced by a new one when taken. While open it
// checks the connection every 7 seconds and shows the offline panel once it is lost.
// Places 1 to 10 and 1 to 3 complete two challenges.
class ScrollScript : public eng::Component {
public:
    static constexpr float kCheckSeconds = 7.f;
    static constexpr int kTopTenChallenge = 14;
    static constexpr int kTopThreeChallenge = 15;
    // The panels of `errorsArray`.
    static constexpr int kOfflinePanel = 0;
    static constexpr int kNameTakenPanel = 1;
    static constexpr int kNameEntryPanel = 2;
    // Objects inside the name entry panel, found by name.
    static constexpr const char* kNameInput = "NameInput";
    static constexpr const char* kErrorText = "ErrorText";

    eng::Handle<eng::ScrollView> scrollView;
    eng::Handle<eng::GameObject> scrollContent;
    eng::PrefabName scrollItemTemplate;
    eng::Handle<InternetCheckerScript> internetCheck;
    eng::LeaderboardClient* dl = nullptr;
    bool isRefreshDone = false;
    int amountOfStars = 0;
    std::vector<eng::SpriteName> gooImages;
    eng::Handle<eng::GameObject> loadingObject;
    eng::Handle<eng::Button> refreshBtn;
    std::vector<eng::Handle<eng::GameObject>> errorsArray;
    bool isInternetAvilable = false;
    bool isPlayerSyncedOnline = false;
    eng::Handle<eng::Text> bigNameText;
    eng::Handle<eng::Text> bestPlayerName;
    float checkForInternetTimer = kCheckSeconds;
    std::vector<eng::BoardEntry> scoreList;

    static void describe(eng::TypeBuilder<ScrollScript>& t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void startPreFlow();
    void startMainSlow();
    void updateScoreListFromServer();
    void refreshScoreBoard();
    void tryAddNewName();
    void addScore(const std::string& name);
    void goToMainMenu();
    static bool IsPlayerNameSyncedOnline();
    static bool isNameIsValid(const std::string& name);
    static void saveName(const std::string& name);
    void tryToSyncName(const std::string& name);
    void generateItem(int itemNumber, const eng::BoardEntry& scoreObj);
    eng::SpriteName getRightImage(int itemNumber) const;
    void checkAnyChallengesCompleted();
    void updateInternetStatusResultAndHandleErrors();

private:
    void showListing();
    void handleNameCheck();
    void handleNameRefused();
    void countDownToNextCheck();
    void showLoading(bool shown);
    bool panelExists(int index) const;
    void showPanel(int index, bool shown);
    bool panelShowing(int index) const;
    void setRefreshUsable(bool usable);
    void showName();
    void removeRows();
    // The object named `name` inside the name entry panel, or nullptr.
    eng::GameObject* inNameEntry(const std::string& name) const;

    // A periodic check is on its way; the next waits for its verdict.
    bool periodicCheckRunning_ = false;
};

} // namespace game

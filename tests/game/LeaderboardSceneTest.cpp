// The connectivity probe and the leaderboard screen on the real "LeaderBoard" scene, with
// the HTTP double answering the probe and the leaderboard double holding the board.
#include "engine/core/GameObject.hpp"
#include "support/Harness.hpp"

#include "engine/net/FakeHttpClient.hpp"
#include "engine/net/FakeLeaderboardClient.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/InputField.hpp"
#include "game/level/Data.hpp"
#include "game/online/InternetCheckerScript.hpp"
#include "game/online/ScrollScript.hpp"
#include "game/tutorial/TutorialManagerScript.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using game::Data;
using Key = game::Data::Key;

using game::InternetCheckerScript;
using game::ScrollScript;

namespace {
const char* const kOffline = "Panels/OfflinePanel";
const char* const kTaken = "Panels/NameTakenPanel";
const char* const kEntry = "Panels/NameEntryPanel";
const char* const kLoading = "Canvas/Board/Loading";
const char* const kInput = "Panels/NameEntryPanel/Card/NameInput";
const char* const kConfirm = "Panels/NameEntryPanel/Card/ConfirmButton";
const char* const kErrorText = "Panels/NameEntryPanel/Card/ErrorText";
// The fields are status, body and error text. The probe decides by the body, so a reply that
// should count as online needs some text there.
const eng::HttpResponse kHomePage{200, "<!DOCTYPE html><title>Plinkora leaderboard</title>", ""};

class LeaderboardScene : public ::testing::Test {
protected:
    // A player named `name` (registered online or not) with `stars` level stars, the probe
    // answered with `probe`; the scene is loaded but has not run a frame.
    void open(const std::string& name, bool registered, int stars = 30, const eng::HttpResponse& probe = kHomePage) {
        h.reset(); // one game at a time
        h = std::make_unique<Harness>(std::vector<eng::StoreEntry>{
            {Key::Name, name}, {Key::isSynced, registered ? 1 : 0}, {Key::totalstarscount, stars}});
        http().respond(probeUrl(), probe);
        h->load("LeaderBoard");
    }
    static std::string probeUrl() { return eng::Settings::current().text("connectivityUrl"); }
    static eng::FakeHttpClient& http() { return dynamic_cast<eng::FakeHttpClient&>(eng::Services::theHttp()); }
    static eng::FakeLeaderboardClient& board() {
        return dynamic_cast<eng::FakeLeaderboardClient&>(eng::Services::theLeaderboard());
    }
    ScrollScript& screen() { return *h->find("Canvas")->getComponent<ScrollScript>(); }
    InternetCheckerScript& probe() { return *h->find("InternetCheck")->getComponent<InternetCheckerScript>(); }
    bool shown(const std::string& path) { return h->find(path)->activeSelf(); }
    bool drawn(const std::string& path) { return h->find(path)->activeInHierarchy(); }
    // "place name score" of every row shown.
    std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (eng::GameObject* row : h->find("Canvas/Board/Content")->children())
            if (row->activeSelf())
                out.push_back(h->label(row->path() + "/placeText") + " " + h->label(row->path() + "/nameText") + " " +
                              h->label(row->path() + "/scoreText"));
        return out;
    }
    int storedInt(const std::string& key) { return h->store().getInt(key, 0); }
    void tapAnywhere() { h->tapScreen({640.f, 360.f}); }
    void typeName(const std::string& name) {
        h->find(kInput)->getComponent<eng::InputField>()->setText(name);
        ASSERT_TRUE(h->click(kConfirm));
    }
    void seedPlayers(int count, int best) {
        for (int i = 0; i < count; ++i) board().seed("Player" + std::to_string(i), best - i);
    }

    std::unique_ptr<Harness> h;
};
} // namespace

TEST_F(LeaderboardScene, TheProbeCountsAnyAnswerWithTextAsOnline) {
    struct Case {
        std::string what;
        eng::HttpResponse reply;
        bool online;
        std::string logged;
    };
    // The status doesn't matter: 500 with text is online, while 200 with an empty body is offline.
    // The logged text differs too, as an empty answer is still logged as received and only a
    // failed request as an error.
    const std::vector<Case> cases{
        {"the home page", kHomePage, true, ":\nReceived: " + kHomePage.body},
        {"an error page", {500, "Server trouble", ""}, true, ":\nReceived: Server trouble"},
        {"an empty answer", {200, "", ""}, false, ":\nReceived: "},
        {"no network", {0, "", "Could not resolve host"}, false, ": Error: Could not resolve host"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open("Mia", true, 30, c.reply);
        int raised = 0;
        // Added before the first frame, or the check the probe makes when it starts could be over
        // before anyone listens.
        probe().addListener([&] { ++raised; });
        h->step(3);
        EXPECT_EQ(probe().GetResult(), c.online);
        EXPECT_EQ(raised, 1) << "one check of its own when it starts (the screen's check comes too)";
        EXPECT_TRUE(h->logContains(c.logged));
    }
}

TEST_F(LeaderboardScene, OverlappingChecksEachRaiseTheEventAndAListenerThatRemovesAllHearsOne) {
    open("Mia", true);
    // Lets the checks made on entry finish, so they can't add to the counts below.
    h->step(3);
    int removing = 0, counting = 0;
    probe().addListener([&] {
        ++removing;
        // Called from inside the event being raised, so the probe must cope with its listeners
        // being cleared while it is calling them. The second check then finds no listener, which
        // leaves the count at 1.
        probe().RemoveListener();
    });
    probe().StartInternetCheck();
    probe().StartInternetCheck();
    h->step(3);
    EXPECT_EQ(removing, 1);

    // The first listener is gone, so a new one is needed. It stays registered and hears both
    // checks.
    probe().addListener([&] { ++counting; });
    probe().StartInternetCheck();
    probe().StartInternetCheck();
    h->step(3);
    EXPECT_EQ(counting, 2);
}

TEST_F(LeaderboardScene, TheProbeNamesThePageAfterTheLastSlash) {
    open("Mia", true);
    h->step(3);
    http().respond("http://board.test/status/ping", {200, "pong", ""});
    // GetRequest() only returns the routine, and startRoutine() makes it run. The log entry begins
    // with "ping", the part of the address after its last slash.
    probe().startRoutine(probe().GetRequest("http://board.test/status/ping"));
    h->step(3);
    EXPECT_TRUE(h->logContains("ping:\nReceived: pong"));
}

TEST_F(LeaderboardScene, ARegisteredPlayerPostsTheWholeTotalAndSeesTheBoardWithIcons) {
    open("Mia", true, 57);
    // Set before the first frame, so the total is complete when the screen posts it: 57 + 10 = 67.
    h->store().setInt(Key::starsFromChallenges, 10);
    seedPlayers(6, 100);
    h->step(4);
    // One request is enough: the rows below are filled without a separate "get all" after the
    // score is added.
    EXPECT_EQ(board().requests(), std::vector<std::string>{"add Mia 67"});
    EXPECT_EQ(screen().amountOfStars, 67);
    const std::vector<std::string> expected{"1 Player0 100", "2 Player1 99", "3 Player2 98", "4 Player3 97",
                                            "5 Player4 96",  "6 Player5 95", "7 Mia 67"};
    EXPECT_EQ(rows(), expected);
    EXPECT_EQ(h->label("Canvas/LeaderCard/LeaderName"), "Player0");
    EXPECT_EQ(h->label("Canvas/PlayerCard/PlayerName"), "Mia");
    EXPECT_FALSE(shown(kLoading));
    EXPECT_TRUE(screen().isRefreshDone);
    // Six icons: place r shows icon r mod 6.
    const auto& icons = screen().gooImages;
    ASSERT_EQ(icons.size(), 6u);
    // Places 1 and 5 take icons 1 and 5, place 6 wraps round to icon 0 and place 7 to icon 1.
    // Place 7 needs the six seeded players ahead of Mia.
    for (int place : {1, 5, 6, 7}) {
        SCOPED_TRACE(place);
        auto* goo = h->find("Canvas/Board/Content/Row" + std::to_string(place) + "/goo")->getComponent<eng::Image>();
        EXPECT_EQ(goo->sprite.name, icons[static_cast<size_t>(place) % 6].name);
    }
    EXPECT_TRUE(shown("Canvas/Board/Content/Row7/ownGlow")) << "the player's own row stands out";
    EXPECT_FALSE(shown("Canvas/Board/Content/Row1/ownGlow"));
}

TEST_F(LeaderboardScene, TopTenAndTopThreeFollowThePlaceOnTheBoard) {
    struct Case {
        int ahead;
        int topTen;
        int topThree;
    };
    // The cases sit on both sides of each limit: 2 ahead is place 3 and 3 ahead place 4, 9 ahead
    // is place 10 and 10 ahead place 11.
    for (const Case c : {Case{0, 1, 1}, Case{2, 1, 1}, Case{3, 1, 0}, Case{9, 1, 0}, Case{10, 0, 0}}) {
        SCOPED_TRACE(c.ahead);
        // A new game for each case, so a challenge earned in the last one is not still in the
        // store.
        open("Mia", true, 30);
        seedPlayers(c.ahead, 200);
        h->step(4);
        ASSERT_EQ(rows().size(), static_cast<size_t>(c.ahead) + 1);
        EXPECT_EQ(storedInt(Data::challengeKey(14)), c.topTen);
        EXPECT_EQ(storedInt(Data::challengeKey(15)), c.topThree);
    }
}

TEST_F(LeaderboardScene, AFreeNameIsLookedUpThenRegistered) {
    open("Kit", false, 21);
    h->step(5);
    // The order matters: the name is looked up first, and the score is added only once nobody is
    // found to hold it.
    EXPECT_EQ(board().requests(), (std::vector<std::string>{"get Kit", "add Kit 21"}));
    EXPECT_EQ(storedInt(Key::isSynced), 1);
    EXPECT_EQ(rows(), std::vector<std::string>{"1 Kit 21"});
}

// Before the tutorial the player has no name: the screen asks for one instead of sending an
// empty name to the board and waiting on its loading ring.
TEST_F(LeaderboardScene, APlayerWithNoNameYetIsAskedForOne) {
    open("", false, 12);
    h->step(4);
    EXPECT_TRUE(shown(kEntry));
    EXPECT_FALSE(shown(kLoading));
    EXPECT_TRUE(board().requests().empty());
    typeName("Nova");
    h->step(4);
    EXPECT_EQ(board().requests(), (std::vector<std::string>{"get Nova", "add Nova 12"}));
    EXPECT_EQ(rows(), std::vector<std::string>{"1 Nova 12"});
    EXPECT_EQ(storedInt(Key::isSynced), 1);
}

TEST_F(LeaderboardScene, ATakenNameShowsItsPanelThenTheNameEntry) {
    open("Zed", false);
    // Seeded before the first frame, so the lookup on entry already finds the name taken.
    board().seed("Zed", 200);
    h->step(4);
    EXPECT_TRUE(shown(kTaken));
    EXPECT_FALSE(shown(kLoading));
    EXPECT_FALSE(h->find("Canvas/RefreshButton")->getComponent<eng::Button>()->interactable);
    EXPECT_EQ(storedInt(Key::isSynced), 0);

    // No frame is run after the tap: the panels switch while the tap is being handled.
    tapAnywhere();
    EXPECT_FALSE(shown(kTaken));
    EXPECT_TRUE(shown(kEntry));

    // Another taken name brings the notice back; a free one registers.
    board().seed("Ada", 150);
    typeName("Ada");
    h->step(3);
    EXPECT_TRUE(shown(kTaken));
    EXPECT_EQ(storedInt(Key::isSynced), 0);
    // The notice is back after the refused "Ada", so it has to be tapped away again before the
    // next name can be entered.
    tapAnywhere();
    typeName("Nova");
    h->step(4);
    EXPECT_FALSE(shown(kEntry));
    EXPECT_EQ(h->store().getString(Key::Name, ""), "Nova");
    EXPECT_EQ(h->label("Canvas/PlayerCard/PlayerName"), "Nova");
    EXPECT_EQ(storedInt(Key::isSynced), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Zed 200", "2 Ada 150", "3 Nova 30"}));
}

// The board can refuse a name the screen took for this player's (stored as registered, but
// another player holds it): the player is asked for another name instead of being left on the
// loading ring on every visit.
TEST_F(LeaderboardScene, ANameTheBoardRefusesLeadsToTheNameTakenPanel) {
    open("Kit", true);
    board().seed("Kit", 99);
    h->step(4);
    // No "get Kit" comes first: a name stored as registered is posted straight away, so the
    // board's refusal is the first sign of the clash.
    EXPECT_EQ(board().requests(), std::vector<std::string>{"add Kit 30"});
    EXPECT_TRUE(shown(kTaken));
    EXPECT_FALSE(shown(kLoading));
    // The flag is taken back, so the name counts as unregistered again and a later visit starts
    // with the lookup.
    EXPECT_EQ(storedInt(Key::isSynced), 0);

    tapAnywhere();
    typeName("Nova");
    h->step(4);
    EXPECT_EQ(storedInt(Key::isSynced), 1);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Kit 99", "2 Nova 30"}));
}

TEST_F(LeaderboardScene, TheNameEntryFollowsTheTutorialsNameRule) {
    struct Case {
        std::string typed;
        bool accepted;
    };
    // Two and ten letters are the accepted ends, one and eleven the nearest refused lengths. Four
    // spaces have an allowed length but are refused for being blank.
    const std::vector<Case> cases{{"Bo", true}, {"Abcdefghij", true}, {"B", false}, {"Abcdefghijk", false}, {"    ", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open("Zed", false);
        board().seed("Zed", 200);
        h->step(4);
        tapAnywhere();
        typeName(c.typed);
        EXPECT_EQ(h->label(kErrorText), c.accepted ? "" : game::TutorialManagerScript::kNameRejection);
        // Checked without running a frame: an accepted name is stored and the entry closed at the
        // click itself, before the board has answered. A refused one leaves the old name in place.
        EXPECT_EQ(h->store().getString(Key::Name, ""), c.accepted ? c.typed : "Zed");
        EXPECT_EQ(shown(kEntry), !c.accepted);
    }
}

TEST_F(LeaderboardScene, ASecondRefreshBeforeTheReplyOnlyShowsTheLoadingIndicator) {
    open("Mia", true);
    seedPlayers(2, 100);
    h->step(4);
    ASSERT_EQ(rows().size(), 3u);
    screen().refreshScoreBoard();
    screen().refreshScoreBoard();
    EXPECT_TRUE(shown(kLoading));
    EXPECT_FALSE(h->find("Canvas/RefreshButton")->getComponent<eng::Button>()->interactable);
    // "add Mia 30" is from entering the screen and "get all" from the first refresh. The second
    // refresh sends nothing, as the first is still waiting for its reply.
    EXPECT_EQ(board().requests(), (std::vector<std::string>{"add Mia 30", "get all"}));
    // Added after the request was made but before the reply arrives. "Late" is absent from the
    // rows because the double answers with the board as it stood at the request.
    board().seed("Late", 20);
    h->step(2);
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Player0 100", "2 Player1 99", "3 Mia 30"}))
        << "the old rows are gone; the listing is the board as it was asked for";
    EXPECT_FALSE(shown(kLoading));
    EXPECT_TRUE(h->find("Canvas/RefreshButton")->getComponent<eng::Button>()->interactable);
}

TEST_F(LeaderboardScene, AFailedRequestForARegisteredNameKeepsTheScreenLoading) {
    open("Mia", true);
    // Only the board fails. The probe still gets the home page, so the connection counts as up and
    // the offline panel must stay hidden.
    board().setOnline(false);
    h->step(5);
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(shown(kLoading));
    EXPECT_FALSE(shown(kOffline));
}

// The ring waits for the star board's listing, so it shows on the star board only: never over
// a level board, and again on the star board while its listing is still coming.
TEST_F(LeaderboardScene, TheLoadingRingOfAStarListingStillComingShowsOnTheStarBoardOnly) {
    open("Mia", true);
    board().setOnline(false); // the star listing never comes
    h->step(5);
    ASSERT_TRUE(drawn(kLoading));
    ASSERT_TRUE(h->click("Canvas/Tabs/LevelsTab"));
    h->step();
    ASSERT_TRUE(drawn("Canvas/LevelBoards"));
    EXPECT_FALSE(drawn(kLoading)) << "no ring over the level list";
    ASSERT_TRUE(h->click("Canvas/Tabs/StarsTab"));
    h->step();
    EXPECT_TRUE(drawn(kLoading)) << "the star listing is still coming";
}

TEST_F(LeaderboardScene, OfflineAtEntryShowsTheOfflinePanelAndATapGoesBackToTheMenu) {
    open("Mia", true, 30, {0, "", "Could not connect to server"});
    h->step(3);
    EXPECT_TRUE(shown(kOffline));
    EXPECT_FALSE(shown(kLoading));
    // The probe's result is awaited before anything is asked of the board, so offline not even the
    // score is posted.
    EXPECT_TRUE(board().requests().empty());
    tapAnywhere();
    // The change of scene needs this frame to take effect.
    h->step();
    EXPECT_EQ(h->scene().name(), "MainMenu");
}

TEST_F(LeaderboardScene, TheConnectionIsCheckedEverySevenSecondsAndItsLossShowsTheOfflinePanel) {
    open("Zed", false);
    board().seed("Zed", 200);
    h->step(4);
    tapAnywhere(); // the name entry is open when the connection goes
    ASSERT_TRUE(shown(kEntry));
    // Taken after the checks made on entry, so only the repeated ones are counted from here.
    const size_t checksBefore = http().requested().size();
    h->runSeconds(6.5f);
    EXPECT_EQ(http().requested().size(), checksBefore) << "no check before seven seconds";
    // Changed before the next check is due. The second that follows brings the time to about 7.5,
    // past one interval but far from the next, so exactly one check is expected.
    http().respond(probeUrl(), {0, "", "Connection refused"});
    h->runSeconds(1.f);
    EXPECT_EQ(http().requested().size(), checksBefore + 1);
    EXPECT_TRUE(shown(kOffline));
    EXPECT_FALSE(shown(kEntry));
    EXPECT_FALSE(shown(kTaken));
    EXPECT_FALSE(shown(kLoading));
    // Long enough for two more checks at seven-second intervals, so an unchanged count proves that
    // they have stopped.
    h->runSeconds(15.f);
    EXPECT_EQ(http().requested().size(), checksBefore + 1) << "once offline, no more checks";
}

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/net/LevelBoardClient.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>
#include <vector>

namespace eng {
class Image;
class ScrollView;
class Text;
} // namespace eng

namespace game {

// The level boards on the leaderboard screen, beside the star board. One level at a time:
// the arrows pick it, the list shows its best lines with their moves (the boss levels their
// time as well), the card shows the player's own place or what became of the line they
// posted there (waiting to be sent, being checked, or refused and why), and each row's
// "Watch" plays that line in the replay player, on the seed it was won on.
class LevelBoardView : public eng::Component {
public:
    static constexpr int kLevels = 60;

    // What shows with the star board, and what with a level's.
    std::vector<eng::Handle<eng::GameObject>> starObjects;
    std::vector<eng::Handle<eng::GameObject>> levelObjects;
    // The two tabs, the one shown drawn with `chosenTab`, the other with `otherTab`.
    eng::Handle<eng::Image> starsTab;
    eng::Handle<eng::Image> levelsTab;
    eng::SpriteName chosenTab;
    eng::SpriteName otherTab;
    eng::Handle<eng::Text> levelLabel;
    eng::Handle<eng::ScrollView> list;
    eng::Handle<eng::GameObject> rows;
    eng::PrefabName rowTemplate;
    eng::Handle<eng::Text> message;
    eng::Handle<eng::Text> ownPlace;
    eng::Handle<eng::Text> ownStatus;
    // The level shown, 1 to 60: at first the last one the player has finished.
    int level = 1;
    bool isShowingLevels = false;

    static void describe(eng::TypeBuilder<LevelBoardView>& t);

    void Start() override;

    void showStars();
    void showLevels();
    void previousLevel();
    void nextLevel();
    // Plays the verified line of entry `id` of the level shown.
    void watch(const std::string& id);

private:
    void showTab(bool levels);
    void pickLevel(int picked);
    void listed(const std::optional<eng::LevelBoardClient::Listing>& listing);
    void generateRow(const eng::LevelBoardClient::Place& place);
    void showOwn(const std::optional<eng::LevelBoardClient::Place>& own);
    void showOwnEntry(const eng::LevelBoardClient::Entry& entry);
    void play(const eng::LevelBoardClient::Entry& entry, const std::string& script);
    void say(const std::string& text);
    void removeRows();
    // Whether an answer to the request numbered `request` is still the one awaited.
    bool isCurrent(int request) const { return request == request_; }

    int request_ = 0;
};

} // namespace game

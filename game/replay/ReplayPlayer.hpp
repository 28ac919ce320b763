#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace eng {
class Text;
} // namespace eng

namespace game {

class GameMaster;

// The replay in a level: while a replay plays the level, it shows the replay bar with
// "Stop", draws the line's finger (`ghostPrefab`) and hears the watcher's own taps: a tap on
// "Stop" ends the replay, any other tap skips ahead (2×, 4×, then back to 1×). When the line
// wins or loses, or is stopped, the level stands still behind the replay panel: "Your turn"
// plays the level (with a fresh seed, as always), "Watch again" plays the line once more and,
// for a line watched from a level board, "Back to board" returns to that level's board, with
// "Watch again" beside it. The level's own outcome panels stay hidden. In a level that is not
// being replayed it does nothing.
class ReplayPlayer : public eng::Component {
public:
    eng::Handle<eng::GameObject> bar;
    eng::Handle<eng::GameObject> stopButton;
    eng::Handle<eng::Text> speedLabel;
    eng::Handle<eng::GameObject> panel;
    eng::Handle<eng::Text> panelMessage;
    eng::Handle<eng::GameObject> watchAgainButton;
    eng::Handle<eng::GameObject> boardButton; // shown for a board's line only
    eng::PrefabName ghostPrefab;

    eng::Handle<GameMaster> gm;
    eng::Handle<eng::GameObject> ghost;
    bool isReplaying = false;
    bool isOver = false;
    int speed = 1;

    static void describe(eng::TypeBuilder<ReplayPlayer>& t);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Stop();
    void yourTurn();
    void watchAgain();
    void backToBoard();

private:
    void hearWatcher();
    void skipAhead();
    bool onStop(eng::Vec2 screen) const;
    // The line is over: its touches stop and the panel shows `message`.
    void over(const std::string& message);
    std::string outcome() const;
    // A board's line offers its way back beside "Watch again"; any other line, "Watch again" alone.
    void showBoardButton(bool shown);
    // Whatever stopped the level (the watcher's "Stop"), the next scene runs.
    static void resumeTime();

    bool pressOnStop_ = false;
};

} // namespace game

#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "game/replay/ReplayLine.hpp"

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

namespace game {

class GameMaster;

// Records every run of a level as it is played: the seed the level woke with and each touch,
// in the input-script format, until the level is won or lost. A tap on an interface control
// is kept as a click on that control, so a line plays the same on any screen; every other
// touch is kept in world units. A won run's line becomes the level's best when it took
// fewer moves than the stored best; a lost run adds one to the level's losses in a row,
// which a win clears. At most `kMostEvents` events: a run that would need more keeps no line.
// Nothing is recorded while a replay plays.
class RunRecorder : public eng::Component {
public:
    static constexpr int kMostEvents = 3000;

    eng::Handle<GameMaster> gm;
    int levelIndex = 0;
    // The seed the level woke with.
    int seed = 0;
    // Events recorded so far, and whether the cap cut the recording short.
    int events = 0;
    bool isCut = false;
    bool isRecording = false;

    static void describe(eng::TypeBuilder<RunRecorder>& t);

    void Awake() override;
    void Update() override;

    // The line of the run so far (its end not yet marked while the level runs).
    ReplayLine currentLine() const;
    // The line of the last run won since the game started, for posting; nothing before a win.
    static const std::optional<ReplayLine>& lastWonLine();
    // This run's line once it has won the level, ending on the frame of the win; nothing before.
    const std::optional<ReplayLine>& wonLine() const { return wonLine_; }
    // The level's best winning line in the store; nothing when it has none.
    static std::optional<ReplayLine> bestLine(int buildIndex);

private:
    struct Event {
        long frame;
        std::string touch; // began, moved, ended, canceled; "" for a click
        eng::Vec2 world;
        int finger;
        std::string click;
    };
    // A finger of the run, numbered from 0 as the input script numbers them.
    struct Finger {
        int id = 0;
        std::string control; // the control a tap on the interface began on
    };

    long frameNow() const;
    // {"events": [...]} of what was recorded.
    nlohmann::json script() const;
    void recordTouches();
    void add(Event event);
    void finish();
    // The control under a screen point (the path of a button, toggle or slider), or "".
    static std::string controlAt(eng::Vec2 screen);

    long wokeAt_ = 0;
    std::vector<Event> recorded_;
    std::optional<ReplayLine> wonLine_;
    std::array<std::optional<Finger>, 10> fingers_;
};

} // namespace game

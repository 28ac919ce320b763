#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

class RunRecorder;

// Posts won lines to the level boards. On the win panel it keeps the run's line as soon as
// the level is won and sends it; anywhere else it sends, when it starts, what waits from
// wins made offline. Nothing is sent for a replay: a replay records no line.
class LevelBoardPost : public eng::Component {
public:
    // The level's recorder, on the level controller's object; none outside a level.
    eng::Handle<RunRecorder> recorder;
    bool isKept = false;

    static void describe(eng::TypeBuilder<LevelBoardPost>& t);

    void Start() override;
    void Update() override;
};

} // namespace game

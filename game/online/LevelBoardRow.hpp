#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace game {

class LevelBoardView;

// The "Watch" button of one row of a level board: it plays that row's line.
class LevelBoardRow : public eng::Component {
public:
    eng::Handle<LevelBoardView> view;
    std::string entryId;

    static void describe(eng::TypeBuilder<LevelBoardRow>& t);

    void watch();
};

} // namespace game

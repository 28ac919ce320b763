#include "game/online/LevelBoardPost.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/online/LevelBoardOutbox.hpp"
#include "game/replay/RunRecorder.hpp"

namespace game {

void LevelBoardPost::describe(eng::TypeBuilder<LevelBoardPost>& t) {
    t.field("recorder", &LevelBoardPost::recorder).field("isKept", &LevelBoardPost::isKept);
}

void LevelBoardPost::Start() {
    if (eng::GameObject* master = eng::SceneManager::findWithTag("GM")) recorder = master->getComponent<RunRecorder>();
    LevelBoardOutbox::sendWaiting();
}

// The recorder ends its line in its own frame hook, which may come after this one.
void LevelBoardPost::Update() {
    if (isKept || !recorder || !recorder->wonLine()) return;
    isKept = true;
    LevelBoardOutbox::keep(*recorder->wonLine());
    LevelBoardOutbox::sendWaiting();
}

} // namespace game

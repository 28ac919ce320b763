#include "game/levelselect/LevelSelectionLogic.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/level/Data.hpp"
#include "game/levelselect/CameraControls.hpp"
#include "game/levelselect/LevelSelectionAnimationControl.hpp"
#include "game/levelselect/PageSwiper.hpp"
#include "game/play/GameSounds.hpp"

namespace game {

void LevelSelectionLogic::describe(eng::TypeBuilder<LevelSelectionLogic>& t) {
    t.field("levelList", &LevelSelectionLogic::levelList)
        .field("touchPos", &LevelSelectionLogic::touchPos)
        .field("cam", &LevelSelectionLogic::cam)
        .field("touchTime", &LevelSelectionLogic::touchTime)
        .field("reactTime", &LevelSelectionLogic::reactTime)
        .field("animControl", &LevelSelectionLogic::animControl)
        .field("pageSwiper", &LevelSelectionLogic::pageSwiper);
}

// Runs before any component of the map starts, so that the camera and the swiper begin
// with the progress in place.
void LevelSelectionLogic::Awake() {
    animControl = getComponent<LevelSelectionAnimationControl>();
    eng::Time::setTimeScale(1.f);
    if (eng::Camera* main = eng::Camera::main()) cam = main->getComponent<CameraControls>();
    // The stored place has to reach defaultPosition during Awake, since the camera reads it in its
    // own Start.
    placeCameraFromStore();
    loadProgress();
    drawLevels();
}

void LevelSelectionLogic::placeCameraFromStore() {
    if (!cam || cam->cameraPosition != CameraPosition::SaveCurrent) return;
    if (std::optional<eng::Vec3> stored = Data::getMapCameraPosition()) cam->defaultPosition = *stored;
}

// Keys that are not stored leave the designer's values.
void LevelSelectionLogic::loadProgress() {
    for (LevelList& level : levelList) {
        level.isFinished = Data::readBool(Data::isFinishedKey(level.LevelIndex), level.isFinished);
        level.starsCount = Data::getStarsCount(level.LevelIndex, level.starsCount);
    }
}

// A finished level opens the one after it, which is then drawn open in the same pass.
void LevelSelectionLogic::drawLevels() {
    // The order matters: with levels 0 and 1 finished, pass 0 opens level 1 and pass 1 opens level
    // 2 before level 2 is drawn. A level whose predecessor is not finished keeps the designer's
    // unlocked value, which is how the first level can be open.
    for (size_t i = 0; i < levelList.size(); ++i) {
        LevelList& level = levelList[i];
        const LevelSettings& looks = level.levelSettings;
        if (level.isFinished) {
            // Slot 0 only fills the place so that starsCount can index directly; the test for 1 to
            // 3 keeps it from being read.
            const eng::SpriteName* stars[] = {nullptr, &looks.OneStar, &looks.TwoStars, &looks.ThreeStars};
            // No stars (a skipped level) keeps the designer's display.
            if (level.Stats && level.starsCount >= 1 && level.starsCount <= 3) level.Stats->sprite = *stars[level.starsCount];
            if (i + 1 < levelList.size()) {
                LevelList& next = levelList[i + 1];
                next.unlocked = true;
                // Each hit overwrites the one before, so the camera ends at the marker opened last
                // in list order.
                if (cam && cam->cameraPosition == CameraPosition::WithNextLevel && next.LevelObject)
                    cam->defaultPosition = worldCentre(*next.LevelObject);
            }
        }
        if (level.Stats) level.Stats->gameObject().setActive(level.unlocked);
        if (level.LevelObject) level.LevelObject->sprite = level.unlocked ? looks.LevelUnlocked : looks.LevelLocked;
    }
}

void LevelSelectionLogic::Start() {
    audioSource = &GameSounds::addEffectSource(gameObject(), "btn2");
    if (eng::GameObject* panel = FindInActiveObjectByTag("LevelSelectionPanel"))
        pageSwiper = panel->getComponent<PageSwiper>();
    levelsShownLastFrame = levelsShown();
}

void LevelSelectionLogic::Update() {
    // Tracking goes first, so a press and release within one frame are judged with fresh tap
    // state.
    trackPress();
    if (eng::Input::getMouseButtonUp(0)) releasePress();
}

// Recorded after Update, so a press is judged by the map as it stood before that frame. A press
// that itself uncovers the map is then no tap.
void LevelSelectionLogic::LateUpdate() { levelsShownLastFrame = levelsShown(); }

void LevelSelectionLogic::trackPress() {
    // A press that began while the levels were hidden (behind the skip notice, say) or
    // that moved the page strip is no tap on a level.
    if (eng::Input::getMouseButtonDown(0)) pressCanTap = levelsShownLastFrame;
    if (!eng::Input::getMouseButton(0)) return;
    // Once a drag is seen the press stays disqualified, even if the swiper clears isDragging
    // before the release is handled.
    if (pageSwiper && pageSwiper->isDragging) pressCanTap = false;
    if (const eng::Camera* camera = eng::Camera::main()) touchPos = worldPoint(*camera, eng::Input::mousePosition());
    touchTime += eng::Time::deltaTime();
}

void LevelSelectionLogic::releasePress() {
    // Every level under the finger starts; overlapping markers are the designer's doing.
    for (const LevelList& level : levelList)
        if (startsOnRelease(level)) startLevel(level);
    // Reset on every release, tap or not, so that each press is timed from zero.
    touchTime = 0.f;
}

bool LevelSelectionLogic::startsOnRelease(const LevelList& level) const {
    const bool swiperCalm = !pageSwiper || (!pageSwiper->isDragging && !pageSwiper->isBlockScreenActive);
    // With reactTime at 0.1, a press held for 0.08 s can start the level and one held for 0.12 s
    // cannot. The point tested is the last one tracked while the pointer was down.
    return level.unlocked && level.LevelObject && drawnBoundsContain(*level.LevelObject, touchPos) &&
           touchTime < reactTime && swiperCalm && pressCanTap;
}

void LevelSelectionLogic::startLevel(const LevelList& level) {
    if (audioSource) audioSource->play();
    if (pageSwiper) pageSwiper->stopDragEffect();
    startRoutine(startMoveOutAnimation(level));
    // Read back by placeCameraFromStore the next time the map opens.
    if (cam) Data::saveMapCameraPosition(cam->transform().position());
}

// The level is taken by value because the routine goes on after startLevel has returned, so it
// must not lean on the caller's reference.
eng::Routine LevelSelectionLogic::startMoveOutAnimation(LevelList level) {
    if (animControl) animControl->ActiavteMoveOutAnim();
    co_await eng::seconds(0.38f);
    eng::SceneManager::loadScene(level.LevelIndex);
    co_await eng::nextFrame();
    // Still on the map: the level's scene could not be loaded (the engine logged why), so
    // the map comes back as it was.
    if (animControl) animControl->cancelMoveOutAnim();
    if (pageSwiper) pageSwiper->setEnabled(true);
}

eng::GameObject* LevelSelectionLogic::FindInActiveObjectByTag(const std::string& tag) const {
    return gameObject().scene().findWithTagIncludingInactive(tag);
}

bool LevelSelectionLogic::levelsShown() const { return !pageSwiper || pageSwiper->gameObject().activeInHierarchy(); }

eng::Vec2 LevelSelectionLogic::worldPoint(const eng::Camera& camera, eng::Vec2 screen) {
    const eng::Vec3 w = camera.screenToWorldPoint({screen.x, screen.y, 0.f});
    return {w.x, w.y};
}

// Both corners go through the same conversion as the touch point, so all are compared in world
// units, with the edges counted as inside. A hidden marker, or a missing rect or camera, contains
// nothing.
bool LevelSelectionLogic::drawnBoundsContain(const eng::Image& marker, eng::Vec2 world) {
    const eng::RectTransform* rect = marker.rectTransform();
    const eng::Camera* camera = eng::Camera::main();
    if (!marker.isActiveAndEnabled() || !rect || !camera) return false;
    const eng::ScreenRect r = rect->screenRect();
    const eng::Vec2 low = worldPoint(*camera, {r.x, r.y});
    const eng::Vec2 high = worldPoint(*camera, {r.x + r.w, r.y + r.h});
    return world.x >= low.x && world.x <= high.x && world.y >= low.y && world.y <= high.y;
}

// Only x and y of the result matter to the camera, which keeps its own depth. Without a rect or
// camera the marker's transform position serves instead.
eng::Vec3 LevelSelectionLogic::worldCentre(const eng::Image& marker) {
    const eng::RectTransform* rect = marker.rectTransform();
    const eng::Camera* camera = eng::Camera::main();
    if (!rect || !camera) return marker.transform().position();
    const eng::Vec2 c = rect->screenRect().center();
    return camera->screenToWorldPoint({c.x, c.y, 0.f});
}

} // namespace game

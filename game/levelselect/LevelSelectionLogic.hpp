#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Vec2.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "game/levelselect/LevelList.hpp"

#include <string>
#include <vector>

namespace eng {
class AudioSource;
class Camera;
} // namespace eng

namespace game {

class CameraControls;
class LevelSelectionAnimationControl;
class PageSwiper;

// The level map: reads each level's progress from the store, opens the level after each
// finished one, draws markers and star displays, and starts a level on a short tap.
class LevelSelectionLogic : public eng::Component {
public:
    std::vector<LevelList> levelList;
    // Last world point under the held pointer.
    eng::Vec2 touchPos;
    eng::Handle<CameraControls> cam;
    // Time the pointer has been held in this press.
    float touchTime = 0.f;
    // A press held this long or longer is not a tap.
    float reactTime = 0.1f;
    eng::Handle<eng::AudioSource> audioSource;
    eng::Handle<LevelSelectionAnimationControl> animControl;
    eng::Handle<PageSwiper> pageSwiper;

    static void describe(eng::TypeBuilder<LevelSelectionLogic>& t);

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    eng::Routine startMoveOutAnimation(LevelList level);
    eng::GameObject* FindInActiveObjectByTag(const std::string& tag) const;

private:
    void loadProgress();
    void placeCameraFromStore();
    void drawLevels();
    void trackPress();
    void releasePress();
    bool startsOnRelease(const LevelList& level) const;
    void startLevel(const LevelList& level);
    bool levelsShown() const;

    // The world point under a screen point, through the main camera.
    static eng::Vec2 worldPoint(const eng::Camera& camera, eng::Vec2 screen);
    // Whether a world point lies within a marker as it is drawn now.
    static bool drawnBoundsContain(const eng::Image& marker, eng::Vec2 world);
    static eng::Vec3 worldCentre(const eng::Image& marker);

    // A press counts as a tap only when it went down on the shown map and moved no page.
    bool pressCanTap = false;
    bool levelsShownLastFrame = false;
};

} // namespace game

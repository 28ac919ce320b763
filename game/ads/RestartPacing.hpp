#pragma once

namespace eng {
class GameObject;
}

namespace game {

// The step run just before a level restarts: restarts are counted, and every so many of
// them show the level's interstitial (the TransitionalAd on `transinalAds`).
class RestartPacing {
public:
    RestartPacing() = delete;

    // The game-over panel and the pause menu wait for more than N restarts (N stored,
    // 5 unless set otherwise); the win panel for a fixed 5.
    enum class Threshold { MoreThanStored, AtLeastFive };

    static void run(Threshold threshold, eng::GameObject* transinalAds);
};

} // namespace game

#pragma once
#include <string>

namespace eng {

// The three advertisement formats of the advertising SDK.
enum class AdFormat { Banner, Interstitial, Rewarded };

// Where a banner sits on the screen.
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

// A banner's size in density-independent points, as an SDK takes it; one point is
// (the screen's shorter side in pixels ÷ 360) pixels, as on a phone held sideways. A size
// worked out from the screen's own pixels is given in pixels instead.
struct AdSize {
    int width = 0;
    int height = 0;
    bool inPixels = false;
};

// The SDK's plain request: no targeting, no extras.
struct AdRequest {};

// The life of one advertisement.
enum class AdState { Created, Loading, Loaded, FailedToLoad, Showing, Closed };

// What the SDK tells the game about an advertisement.
enum class AdEventKind { Loaded, FailedToLoad, EarnedReward, Closed, FailedToShow };

struct AdEvent {
    AdEventKind kind = AdEventKind::Loaded;
    std::string message;
};

using AdId = int;

// One advertisement as the SDK keeps it.
struct AdPlacement {
    AdId id = 0;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    AdSize size;
    AdPosition position = AdPosition::Top;
    AdState state = AdState::Created;
    bool shown = false;         // a banner the game wants on screen (drawn once loaded)
    bool rewardEarned = false;  // a rewarded ad watched to the end
    float seconds = 0.f;        // real seconds spent loading, or on screen once shown
};

} // namespace eng

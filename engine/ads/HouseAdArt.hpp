#pragma once
#include "engine/core/Color.hpp"
#include "engine/render/RenderContext.hpp"

#include <string>

namespace eng {

// The house advertisements: the game promoting its own levels, challenges and
// leaderboard, drawn into banner strips, a full-screen interstitial and a rewarded ad.
class HouseAdArt {
public:
    struct Creative {
        std::string headline;
        std::string line;    // the one-line pitch of a banner
        std::string body;    // the longer pitch of a full-screen ad
        std::string action;  // the call to action
        std::string icon;    // sprite
        std::string face;    // drawn over the icon when it is a goo ("" for none)
        Color accent;
    };

    // The creatives take turns by ad number.
    static const Creative& creativeFor(int adId);

    static void banner(RenderContext& ctx, const ScreenRect& rect, const Creative& creative);
    static void interstitial(RenderContext& ctx, const Creative& creative);
    // `watched` runs from 0 to 1 while the ad plays.
    static void rewarded(RenderContext& ctx, float watched, float secondsLeft);
    static void closeButton(RenderContext& ctx, const ScreenRect& rect);
    static void countdown(RenderContext& ctx, const ScreenRect& rect, float secondsLeft);
};

} // namespace eng

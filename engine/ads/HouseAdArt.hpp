#pragma once
#include "engine/core/Color.hpp"
#include "engine/render/RenderContext.hpp"

#include <string>
#include <vector>

namespace eng {

// The house advertisements: the game promoting its own levels, challenges and
// leaderboard, drawn into banner strips, a full-screen interstitial and a rewarded ad.
// The layout is the engine's; what the ads say and show is the game's, handed over once at
// start-up as a Look (until then the ads draw their panels bare).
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
    // The rewarded ad: the level-skip offer while it plays and once it is watched.
    struct RewardedCopy {
        std::string icon;
        std::string title, doneTitle;
        std::string note, doneNote;
        std::string secondsLeft; // with "{seconds}" where the count goes
        std::string earned;
    };
    struct Sprites {
        std::string wideBanner, tallBanner, button, card, backdrop, close, countdown;
        // The two goo friends beside a full-screen ad's icon, and their face.
        std::string leftFriend, rightFriend, friendFace;
    };
    struct Look {
        std::string font;
        std::string tag;          // the small label every placement carries
        std::string bannerAction; // a banner's button
        Sprites sprites;
        RewardedCopy rewarded;
        // Take turns by ad number.
        std::vector<Creative> creatives;
    };

    static void use(Look look);
    static const Look& look();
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

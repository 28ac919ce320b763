// The banner strip of the menu screens: on screen from the start, out of the way while a
// main-menu panel is open.
#include "support/Harness.hpp"

#include "engine/ads/AdNetwork.hpp"
#include "engine/runtime/Services.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
// Opens a menu screen with its banner loaded.
void open(Harness& h, const char* scene) {
    h.load(scene);
    // The banner does not count as loaded until the test decides its load, so this comes after the
    // scene has asked for it and before the frames that react to it.
    eng::Services::theAds().decide(eng::AdFormat::Banner, eng::AdEventKind::Loaded);
    h.step(2);
}

nlohmann::json menuBanner() {
    const nlohmann::json banners = eng::Services::theAds().describe()["banners"];
    // No banner, or more than one, gives a null value. That equals neither true nor false, so the
    // checks on "shown" fail in both directions.
    return banners.size() == 1 ? banners[0] : nlohmann::json();
}
} // namespace

TEST(AdMenuBanner, EveryMenuScreenShowsTheBannerStripAtTheBottom) {
    for (const char* scene : {"MainMenu", "LevelSelector", "LeaderBoard"}) {
        Harness h;
        open(h, scene);
        const nlohmann::json banner = menuBanner();
        EXPECT_EQ(banner["unit"], "house-banner-menu") << scene;
        EXPECT_EQ(banner["shown"], true) << scene;
        // The strip is 720 wide and centred on a screen of 1280: (1280 - 720) / 2 = 280. Its y of
        // 0 is the bottom edge, and each point takes two pixels.
        EXPECT_EQ(banner["rect"], (nlohmann::json{280.0, 0.0, 720.0, 40.0})) << scene << ": 360 by 20 points";
    }
}

TEST(AdMenuBanner, AMainMenuPanelHidesTheBannerUntilItCloses) {
    struct Case {
        const char* open;
        const char* close;
    };
    const std::vector<Case> cases{
        {"Canvas/Menu/Buttons/AchievementsButton", "Canvas/AchievementsPanel/Card/CloseButton"},
        {"Canvas/Menu/Buttons/SettingsButton", "Canvas/SettingsPanel/Card/SaveButton"},
        {"Canvas/Menu/Buttons/HowToPlayButton", "Canvas/InfoPanel/Card/CloseButton"},
        {"Canvas/Menu/Buttons/AboutButton", "Canvas/AboutPanel/Card/CloseButton"},
    };
    for (const Case& c : cases) {
        Harness h;
        open(h, "MainMenu");
        ASSERT_TRUE(h.click(c.open)) << c.open;
        // The banner must be gone right after the click, not when the panel has finished opening.
        EXPECT_EQ(menuBanner()["shown"], false) << c.open;
        // The panel slides in, and its closing button can only be clicked once it is in place.
        h.runSeconds(1.f);
        ASSERT_TRUE(h.click(c.close)) << c.close;
        EXPECT_EQ(menuBanner()["shown"], true) << c.close;
    }
}

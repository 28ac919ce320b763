// The advertising SDK: the house network's loads, countdowns and close button, the scripted
// network's decisions, events only on delivery, banner placement, and a game standing still
// under a full-screen ad.
#include "CoreFixture.hpp"

#include "engine/ads/HouseAds.hpp"
#include "engine/ads/RewardedAd.hpp"
#include "engine/ads/ScriptedAds.hpp"
#include "engine/core/Random.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {
using eng::AdEventKind;
using eng::AdFormat;
using eng::AdState;

constexpr float kFrame = 1.f / 60.f;

// Records every event an ad hears.
struct Heard {
    std::vector<AdEventKind> events;
    // The callback keeps a pointer to this object, so a Heard has to stay alive and in place for
    // as long as its ad can still be delivered to.
    eng::AdNetwork::Listener listener() {
        return [this](const eng::AdEvent& e) { events.push_back(e.kind); };
    }
};

// Steps a network by hand, without an engine. Listeners are called from deliver(), so it follows
// advance() in each step, and what a step decides is heard in that same step.
void run(eng::AdNetwork& ads, float seconds) {
    // Rounding keeps the frame count exact although 1/60 has no exact float value: 0.4 s is 24
    // frames, and a span of kFrame is exactly one. Truncating could drop a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kFrame)); ++i) {
        eng::Input::beginFrame();
        ads.advance(kFrame);
        ads.deliver();
    }
}

// A press and a release at `p`, one frame each.
void tap(eng::AdNetwork& ads, eng::Vec2 p) {
    // The press is reported before the frame that is to see it, and the release gets a later frame
    // of its own, so the network sees two separate states of the pointer.
    eng::Input::pressed(p);
    run(ads, kFrame);
    eng::Input::released(p);
    run(ads, kFrame);
}

class HouseAdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Screen size and input are shared by the whole process. Each test starts from a known
        // size and no touch, because the close button's rectangle and the taps depend on both.
        eng::Screen::setSize(1280, 720);
        eng::Input::reset();
    }
    void TearDown() override { eng::Input::reset(); }

    // Returns an ad that is ready to show. One second is 60 frames, well past the half-second
    // delay, and the fill rate of 1 means the load can't fail. Loaded is therefore the first event
    // in `heard` for tests that use this.
    eng::AdId loaded(AdFormat format) {
        const eng::AdId id = ads.create(format, "unit");
        ads.listen(id, heard.listener());
        ads.load(id, {});
        run(ads, 1.f);
        return id;
    }
    // With no button on screen this gives the centre of a default rectangle instead of reading an
    // empty optional, so the test goes on and fails at its own expectations.
    eng::Vec2 closeButton() const { return ads.rectOf("Ads/Rewarded/CloseButton").value_or(eng::ScreenRect{}).center(); }

    // Fill rate first, then the load delay in seconds: each load is filled, half a second after it
    // was asked for.
    eng::HouseAds ads{{1.f, 0.5f}};
    Heard heard;
};

TEST_F(HouseAdsTest, ALoadEndsAfterTheDelayFilledAtTheFillRate) {
    struct Case {
        const char* name;
        float fillRate;
        float waited;
        AdState state;
        std::vector<AdEventKind> events;
    };
    // The waits lie 0.1 s, or six frames, to either side of the 0.5 s delay, so rounding in the
    // summed frame times can't change a result.
    const std::vector<Case> cases{
        {"not yet", 1.f, 0.4f, AdState::Loading, {}},
        {"filled after the delay", 1.f, 0.6f, AdState::Loaded, {AdEventKind::Loaded}},
        {"no fill", 0.f, 0.6f, AdState::FailedToLoad, {AdEventKind::FailedToLoad}},
    };
    for (const Case& c : cases) {
        eng::HouseAds house({c.fillRate, 0.5f});
        Heard h;
        const eng::AdId id = house.create(AdFormat::Interstitial, "unit");
        house.listen(id, h.listener());
        house.load(id, {});
        run(house, c.waited);
        EXPECT_EQ(house.find(id)->state, c.state) << c.name;
        EXPECT_EQ(h.events, c.events) << c.name;
    }
}

TEST_F(HouseAdsTest, APartFillRateFillsAboutThatShareOfLoadsRepeatably) {
    const auto filledOfHundred = [](std::uint32_t seed) {
        // The seed is set before the network exists and before its first load, so both runs draw
        // the same numbers from the shared generator.
        eng::Random::seed(seed);
        eng::HouseAds house({0.3f, 0.f});
        int filled = 0;
        for (int i = 0; i < 100; ++i) {
            const eng::AdId id = house.create(AdFormat::Banner, "unit");
            house.load(id, {});
            // With a delay of 0, one frame is enough to settle the load.
            run(house, kFrame);
            filled += house.isLoaded(id) ? 1 : 0;
        }
        return filled;
    };
    const int first = filledOfHundred(7);
    EXPECT_EQ(filledOfHundred(7), first) << "the same seed, the same fills";
    // At a rate of 0.3, about 30 of 100 loads should fill, with a standard deviation near 4.6. The
    // bounds lie 15 to either side, which leaves room for another seed or generator but not for a
    // rate that is ignored.
    EXPECT_GT(first, 15);
    EXPECT_LT(first, 45);
}

TEST_F(HouseAdsTest, ARewardedAdWatchedToTheEndEarnsItsRewardAndClosesOnTheButton) {
    const eng::AdId id = loaded(AdFormat::Rewarded);
    ads.show(id);
    EXPECT_TRUE(ads.coversGame());
    // The first run stops 12 frames short of the full length and the next one ends 12 frames past
    // it, so the reward has to come from the countdown's end.
    run(ads, eng::HouseAds::kRewardedSeconds - 0.2f);
    EXPECT_FALSE(ads.find(id)->rewardEarned) << "still counting down";
    run(ads, 0.4f);
    EXPECT_TRUE(ads.find(id)->rewardEarned);
    tap(ads, closeButton());
    EXPECT_FALSE(ads.coversGame());
    EXPECT_EQ(heard.events, (std::vector{AdEventKind::Loaded, AdEventKind::EarnedReward, AdEventKind::Closed}));
}

TEST_F(HouseAdsTest, ARewardedAdClosedEarlyEarnsNothing) {
    const eng::AdId id = loaded(AdFormat::Rewarded);
    ads.show(id);
    run(ads, 1.f);
    // A rewarded ad can be closed while it is still counting down, unlike the interstitial, whose
    // button appears only afterwards.
    tap(ads, closeButton());
    // Runs for a full countdown after the close, to show that a closed ad doesn't go on counting
    // towards its reward.
    run(ads, eng::HouseAds::kRewardedSeconds);
    EXPECT_EQ(ads.find(id)->state, AdState::Closed);
    EXPECT_EQ(heard.events, (std::vector{AdEventKind::Loaded, AdEventKind::Closed}));
}

TEST_F(HouseAdsTest, TheInterstitialOffersItsCloseButtonAfterTheCountdown) {
    const eng::AdId id = loaded(AdFormat::Interstitial);
    ads.show(id);
    run(ads, eng::HouseAds::kInterstitialCloseSeconds - 0.2f);
    EXPECT_FALSE(ads.rectOf("Ads/Interstitial/CloseButton")) << "no close button during the countdown";
    run(ads, 0.4f);
    const auto button = ads.rectOf("Ads/Interstitial/CloseButton");
    ASSERT_TRUE(button);
    // The point is 20 outside the rectangle's corner on both axes, so only a tap inside the button
    // counts.
    tap(ads, {button->x - 20.f, button->y - 20.f});
    EXPECT_TRUE(ads.coversGame()) << "a tap beside the button does nothing";
    tap(ads, button->center());
    EXPECT_FALSE(ads.coversGame());
    EXPECT_EQ(heard.events, (std::vector{AdEventKind::Loaded, AdEventKind::Closed}));
}

TEST_F(HouseAdsTest, AFullScreenAdThatHasNotLoadedFailsToShow) {
    const eng::AdId id = ads.create(AdFormat::Rewarded, "unit");
    ads.listen(id, heard.listener());
    ads.show(id);
    EXPECT_FALSE(ads.coversGame());
    // The refusal is queued like other events, so the listener needs a frame with a delivery to
    // hear it.
    run(ads, kFrame);
    EXPECT_EQ(heard.events, (std::vector{AdEventKind::FailedToShow}));
}

TEST(AdNetwork, EventsWaitForDeliveryAndADestroyedAdHearsNothing) {
    eng::ScriptedAds ads;
    Heard kept, gone;
    const eng::AdId a = ads.create(AdFormat::Rewarded, "a"), b = ads.create(AdFormat::Interstitial, "b");
    ads.listen(a, kept.listener());
    ads.listen(b, gone.listener());
    ads.load(a, {});
    ads.load(b, {});
    EXPECT_TRUE(ads.decide(AdFormat::Rewarded, AdEventKind::Loaded));
    EXPECT_TRUE(ads.decide(AdFormat::Interstitial, AdEventKind::Loaded));
    EXPECT_TRUE(kept.events.empty()) << "nothing before the frame delivers";
    // Destroyed after its event was decided but before delivery, which is the case where a queued
    // event could still reach a listener whose ad is gone.
    ads.destroy(b);
    ads.deliver();
    EXPECT_EQ(kept.events, (std::vector{AdEventKind::Loaded}));
    EXPECT_TRUE(gone.events.empty());
}

TEST(AdNetwork, TheScriptedNetworkDecidesOnlyWhatWaitsForADecision) {
    eng::ScriptedAds ads;
    const eng::AdId id = ads.create(AdFormat::Rewarded, "unit");
    // decide() returns whether an ad of that format was waiting for that outcome. Loaded needs a
    // requested load, and Closed needs an ad on screen.
    EXPECT_FALSE(ads.decide(AdFormat::Rewarded, AdEventKind::Loaded)) << "no load requested";
    ads.load(id, {});
    EXPECT_FALSE(ads.decide(AdFormat::Rewarded, AdEventKind::Closed)) << "not on screen";
    EXPECT_TRUE(ads.decide(AdFormat::Rewarded, AdEventKind::Loaded));
    ads.show(id);
    EXPECT_TRUE(ads.coversGame());
    EXPECT_TRUE(ads.decide(AdFormat::Rewarded, AdEventKind::EarnedReward));
    EXPECT_TRUE(ads.decide(AdFormat::Rewarded, AdEventKind::Closed));
    EXPECT_FALSE(ads.coversGame());
    EXPECT_EQ(ads.describe()["history"].size(), 3u) << "shown, reward, closed";
    EXPECT_FALSE(eng::HouseAds({}).decide(AdFormat::Rewarded, AdEventKind::Loaded)) << "house ads decide alone";
}

TEST(AdNetwork, BannersSitWhereTheyAskInPointsOfTheScreen) {
    struct Case {
        int w, h;
        eng::AdSize size;
        eng::AdPosition position;
        eng::ScreenRect rect;
    };
    // Sizes in these cases scale by the shorter screen side over 360: 720 gives 2 and 1080 gives
    // 3, so 100 by 50 becomes 300 by 150. The origin is at the bottom left: TopRight puts x at
    // 1280 - 160 = 1120 and y at 720 - 360 = 360, and Bottom centres x at (1280 - 720) / 2 = 280.
    const std::vector<Case> cases{
        {1280, 720, {80, 180}, eng::AdPosition::TopRight, {1120, 360, 160, 360}},
        {1280, 720, {360, 20}, eng::AdPosition::Bottom, {280, 0, 720, 40}},
        {720, 1280, {360, 20}, eng::AdPosition::Top, {0, 1240, 720, 40}},
        {1800, 1080, {100, 50}, eng::AdPosition::BottomLeft, {0, 0, 300, 150}},
    };
    for (const Case& c : cases) {
        eng::Screen::setSize(c.w, c.h);
        eng::AdPlacement banner;
        banner.size = c.size;
        banner.position = c.position;
        const eng::ScreenRect r = eng::AdNetwork::bannerRect(banner);
        EXPECT_FLOAT_EQ(r.x, c.rect.x) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.y, c.rect.y) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.w, c.rect.w) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(r.h, c.rect.h) << c.w << "x" << c.h;
    }
    // Puts the shared screen size back for the tests that follow.
    eng::Screen::setSize(1280, 720);
}

TEST(AdNetwork, TheGameStandsStillUnderAFullScreenAdAndHearsItsEventsAfter) {
    CoreFixture f;
    f.engine->start("core_order");
    f.frames(2);
    eng::AdNetwork& ads = eng::Services::theAds();
    bool closed = false;
    eng::RewardedAd ad("unit");
    ad.onAdClosed = [&] { closed = true; };
    ad.loadAd({});
    ads.decide(AdFormat::Rewarded, AdEventKind::Loaded);
    // Delivers the decided load, so the ad counts as loaded when show() is called.
    f.frames(1);
    ad.show();
    // The counters are read and the recorded calls cleared after show(), so whatever changes from
    // here on happened under the ad.
    const long frames = eng::Time::frameCount();
    const double time = eng::Time::time();
    HookRecorder::calls().clear();
    f.frames(5);
    EXPECT_TRUE(HookRecorder::calls().empty()) << "no component runs under the ad";
    EXPECT_EQ(eng::Time::frameCount(), frames);
    EXPECT_EQ(eng::Time::time(), time);
    // This only queues the event. The next frame both delivers it and runs the components again.
    ads.decide(AdFormat::Rewarded, AdEventKind::Closed);
    EXPECT_FALSE(closed);
    f.frames(1);
    EXPECT_TRUE(closed) << "heard during the game's next frame";
    EXPECT_FALSE(HookRecorder::calls().empty());
}

} // namespace

#pragma once
#include "LevelFixture.hpp"

#include "engine/ads/AdNetwork.hpp"
#include "engine/runtime/Services.hpp"

#include <nlohmann/json.hpp>

// A level with the scripted ad network: the test decides how each load ends and when the
// ad on screen earns its reward or closes.
class AdFixture : public LevelFixture {
protected:
    eng::AdNetwork& ads() { return eng::Services::theAds(); }
    // Ends the level's pending loads of `format` the same way.
    void decideAll(eng::AdFormat format, eng::AdEventKind outcome) {
        while (ads().decide(format, outcome)) {
        }
    }
    void fillEveryAd() {
        for (auto format : {eng::AdFormat::Banner, eng::AdFormat::Interstitial, eng::AdFormat::Rewarded})
            decideAll(format, eng::AdEventKind::Loaded);
        h->step();
    }
    // How often ads of a format went on screen since the run began.
    int timesShown(const std::string& format) {
        const nlohmann::json state = ads().describe();
        int n = 0;
        for (const auto& e : state["history"]) n += e["format"] == format && e["event"] == "shown";
        return n;
    }
    nlohmann::json banner() {
        auto banners = ads().describe()["banners"];
        return banners.empty() ? nlohmann::json() : banners[0];
    }
    // Waits for a panel to open and finish sliding in, so that its buttons are in place.
    void waitForPanel(const std::string& path) {
        ASSERT_TRUE(h->runUntil([&] { return shown(path); }, 60 * 10)) << path << " never opened";
        h->runSeconds(kPanelOpens);
    }
    void clickOrFail(const std::string& path) { ASSERT_TRUE(h->click(path)) << path << " is not on screen"; }
};

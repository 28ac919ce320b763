// The house ads' copy as the game ships it: read from the assets, its figures filled in from
// the game's own counts, and a broken file named with the field at fault.
#include "support/GameProgram.hpp"

#include "engine/scene_io/LoadError.hpp"
#include "game/ads/HouseAdCopy.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {
using game::HouseAdCopy;

const std::string kShipped = std::string(PLINKORA_ASSETS) + "/" + HouseAdCopy::kFile;

std::vector<std::string> textsOf(const eng::HouseAdArt::Look& look) {
    std::vector<std::string> texts{look.font, look.tag, look.bannerAction, look.rewarded.title, look.rewarded.note,
                                   look.rewarded.secondsLeft};
    for (const auto& c : look.creatives) texts.insert(texts.end(), {c.headline, c.line, c.body, c.action, c.icon});
    return texts;
}

TEST(HouseAdCopy, TheShippedCopyQuotesTheGamesOwnCounts) {
    const eng::HouseAdArt::Look look = HouseAdCopy::load(kShipped);
    ASSERT_EQ(look.creatives.size(), 3u);
    EXPECT_EQ(look.creatives[0].headline, "60 levels of goo");
    EXPECT_EQ(look.creatives[1].line, "24 challenges, 118 bonus stars");
    EXPECT_EQ(look.creatives[1].accent, eng::Color::rgb255(255, 196, 64));
    EXPECT_EQ(look.sprites.leftFriend, "goo_green");
    for (const std::string& text : textsOf(look)) {
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find("{levels}"), std::string::npos) << text;
        EXPECT_EQ(text.find("{challenge"), std::string::npos) << text;
    }
    // The count of seconds is the ads layer's to fill.
    EXPECT_EQ(look.rewarded.secondsLeft, "Reward in {seconds} s");
}

TEST(HouseAdCopy, ABrokenFileIsNamedWithItsField) {
    const auto dir = game_program::scratchFolder("plinkora-house-ads-");
    struct Case {
        const char* what;
        std::string text;
        std::string says;
    };
    const std::vector<Case> cases{
        {"not JSON", "{", "is not JSON"},
        {"a missing font", R"({"tag": "Ad"})", "has no font"},
        {"an accent out of range", "", "creatives[1]: accent must be three whole numbers from 0 to 255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string text = c.text;
        if (text.empty()) {
            std::ifstream in(kShipped);
            text.assign(std::istreambuf_iterator<char>(in), {});
            text.replace(text.find("[255, 196, 64]"), 14, "[255, 196, 640]");
        }
        const auto file = dir / HouseAdCopy::kFile;
        std::ofstream(file) << text;
        try {
            HouseAdCopy::load(file.string());
            ADD_FAILURE() << "loaded";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A folder without the file draws the ads bare rather than stopping the game.
    EXPECT_TRUE(HouseAdCopy::inFolder((dir / "none").string()).creatives.empty());
}

} // namespace

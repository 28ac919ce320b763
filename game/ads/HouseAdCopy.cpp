#include "game/ads/HouseAdCopy.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "engine/scene_io/LoadError.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

namespace game {
namespace {
using nlohmann::json;

// Reads fields of one object of the file, naming the file and the field in any refusal.
class Fields {
public:
    Fields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) fail("must be an object");
    }

    std::string text(const char* name) const {
        const json& value = at(name);
        if (!value.is_string()) fail(std::string(name) + " must be a string");
        return HouseAdCopy::withFigures(value.get<std::string>());
    }

    eng::Color colour(const char* name) const {
        const json& value = at(name);
        const bool rgb = value.is_array() && value.size() == 3 &&
                         std::all_of(value.begin(), value.end(), [](const json& c) {
                             return c.is_number_integer() && c.get<int>() >= 0 && c.get<int>() <= 255;
                         });
        if (!rgb) fail(std::string(name) + " must be three whole numbers from 0 to 255");
        return eng::Color::rgb255(value[0].get<int>(), value[1].get<int>(), value[2].get<int>());
    }

    Fields object(const char* name) const { return {at(name), where_ + "." + name}; }

    const json& at(const char* name) const {
        const auto found = object_.find(name);
        if (found == object_.end()) fail(std::string("has no ") + name);
        return *found;
    }

    [[noreturn]] void fail(const std::string& why) const { throw eng::LoadError(where_ + ": " + why); }

private:
    const json& object_;
    std::string where_;
};

eng::HouseAdArt::Sprites sprites(const Fields& f) {
    return {f.text("wideBanner"), f.text("tallBanner"), f.text("button"),     f.text("card"),
            f.text("backdrop"),   f.text("close"),      f.text("countdown"),  f.text("leftFriend"),
            f.text("rightFriend"), f.text("friendFace")};
}

eng::HouseAdArt::RewardedCopy rewarded(const Fields& f) {
    return {f.text("icon"), f.text("title"), f.text("doneTitle"), f.text("note"), f.text("doneNote"),
            f.text("secondsLeft"), f.text("earned")};
}

eng::HouseAdArt::Creative creative(const Fields& f) {
    return {f.text("headline"), f.text("line"), f.text("body"), f.text("action"),
            f.text("icon"),     f.text("face"), f.colour("accent")};
}
} // namespace

eng::HouseAdArt::Look HouseAdCopy::load(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw eng::LoadError(path + ": cannot be read");
    const json file = json::parse(in, nullptr, false);
    if (file.is_discarded()) throw eng::LoadError(path + ": is not JSON");
    const Fields top(file, path);
    eng::HouseAdArt::Look look;
    look.font = top.text("font");
    look.tag = top.text("tag");
    look.bannerAction = top.text("bannerAction");
    look.sprites = sprites(top.object("sprites"));
    look.rewarded = rewarded(top.object("rewarded"));
    const json& creatives = top.at("creatives");
    if (!creatives.is_array() || creatives.empty()) top.fail("creatives must be a list of at least one");
    for (size_t i = 0; i < creatives.size(); ++i)
        look.creatives.push_back(creative(Fields(creatives[i], path + ".creatives[" + std::to_string(i) + "]")));
    return look;
}

eng::HouseAdArt::Look HouseAdCopy::inFolder(const std::string& assets) {
    const std::string path = assets + "/" + kFile;
    return std::filesystem::exists(path) ? load(path) : eng::HouseAdArt::Look{};
}

std::string HouseAdCopy::withFigures(std::string text) {
    using common::ChallengeCatalogue;
    const std::pair<const char*, int> figures[] = {{"{levels}", common::PlayerScore::kLevels},
                                                   {"{challenges}", ChallengeCatalogue::kCount},
                                                   {"{challengeStars}", ChallengeCatalogue::totalStars()}};
    for (const auto& [mark, figure] : figures)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
            text.replace(at, std::string(mark).size(), std::to_string(figure));
    return text;
}

} // namespace game

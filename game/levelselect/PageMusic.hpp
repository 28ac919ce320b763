#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <vector>

namespace eng {
class AudioSource;
} // namespace eng

namespace game {

class PageSwiper;

// The level map plays the theme of the page it shows: when the swiper turns to another
// page, the music changes to that page's theme (the first theme for page 1, and so on).
class PageMusic : public eng::Component {
public:
    eng::Handle<eng::AudioSource> music;
    eng::Handle<PageSwiper> swiper;
    std::vector<eng::SoundName> themes;
    int playingPage = 0; // the page whose theme plays; 0 before the first

    static void describe(eng::TypeBuilder<PageMusic>& t);

    void Update() override;
};

} // namespace game

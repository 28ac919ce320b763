#include "game/levelselect/PageMusic.hpp"

#include "engine/audio/AudioSource.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/levelselect/PageSwiper.hpp"

namespace game {

void PageMusic::describe(eng::TypeBuilder<PageMusic>& t) {
    t.field("music", &PageMusic::music)
        .field("swiper", &PageMusic::swiper)
        .field("themes", &PageMusic::themes)
        .field("playingPage", &PageMusic::playingPage);
}

void PageMusic::Update() {
    if (!music || !swiper) return;
    const int page = swiper->currentPage;
    if (page == playingPage || page < 1 || page > static_cast<int>(themes.size())) return;
    playingPage = page;
    music->clip = themes[static_cast<std::size_t>(page - 1)];
    music->play();
}

} // namespace game

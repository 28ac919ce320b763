#pragma once

namespace game {

// Makes the level map's components known to scene files: the map, its camera, the page
// swiper with its indicators and backgrounds, the page cover and the skip notice.
void registerLevelSelectComponents();

} // namespace game

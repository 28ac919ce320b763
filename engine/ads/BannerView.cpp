/*
 * Makes a banner through the shared handle and adds hiding, which leaves its load state alone.
 */
#include "engine/ads/BannerView.hpp"

#include "engine/ads/AdNetwork.hpp"

namespace eng {

BannerView::BannerView(const std::string& unit, AdSize size, AdPosition position)
    : AdHandle(AdFormat::Banner, unit, size, position) {}

void BannerView::hide() { network().hide(id()); }

} // namespace eng

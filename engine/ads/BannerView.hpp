#pragma once
#include "engine/ads/AdHandle.hpp"

namespace eng {

// A banner of the advertising SDK: created with its unit, size and position, loaded with a
// request, then shown and hidden at will (it appears once loaded).
class BannerView : public AdHandle {
public:
    BannerView(const std::string& unit, AdSize size, AdPosition position);

    void hide();
};

} // namespace eng

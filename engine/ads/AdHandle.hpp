#pragma once
#include "engine/ads/AdTypes.hpp"

#include <string>

namespace eng {

class AdNetwork;

// What every advertisement object of the SDK shares: it is made in the running game's ad
// network, loads with a request, and is destroyed on request or with this object.
class AdHandle {
public:
    AdHandle(const AdHandle&) = delete;
    AdHandle& operator=(const AdHandle&) = delete;

    void loadAd(const AdRequest& request);
    bool isLoaded() const;
    void show();
    void destroy();

protected:
    AdHandle(AdFormat format, const std::string& unit, AdSize size = {}, AdPosition position = AdPosition::Top);
    ~AdHandle();

    AdNetwork& network() const { return *network_; }
    AdId id() const { return id_; }

private:
    AdNetwork* network_;
    AdId id_;
};

} // namespace eng

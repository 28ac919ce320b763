#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <memory>

namespace eng {
class BannerView;
}

namespace game {

// The small banner of a level: top-right, on screen only while the game is paused.
class BannerAd : public eng::Component {
public:
    std::unique_ptr<eng::BannerView> bannerView;

    BannerAd();
    ~BannerAd() override;
    static void describe(eng::TypeBuilder<BannerAd>& t);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace game

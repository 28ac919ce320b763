#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <memory>

namespace eng {
class BannerView;
}

namespace game {

// The banner strip at the bottom of a menu screen; menu controls show and hide it.
class BannerForMenus : public eng::Component {
public:
    std::unique_ptr<eng::BannerView> bannerView;
    // Show the banner right after requesting it.
    bool openOnStart = true;

    BannerForMenus();
    ~BannerForMenus() override;
    static void describe(eng::TypeBuilder<BannerForMenus>& t);

    void Awake() override;
    void OnDestroy() override;

    void showAd();
    void hideAd();
};

} // namespace game

#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <memory>

namespace eng {
class InterstitialAd;
}

namespace game {

// The level's full-screen advertisement, requested when the level loads and shown by the
// restart pacing when its turn comes.
class TransitionalAd : public eng::Component {
public:
    std::unique_ptr<eng::InterstitialAd> interstitial;

    TransitionalAd();
    ~TransitionalAd() override;
    static void describe(eng::TypeBuilder<TransitionalAd>& t);

    void Awake() override;
    void OnDestroy() override;

    void RequestInterstitial();
    void showAd();
};

} // namespace game

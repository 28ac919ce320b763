#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <memory>
#include <string>

namespace eng {
class Button;
class RewardedAd;
class Text;
} // namespace eng

namespace game {

// "Show me" in the pause menu, behind a rewarded advertisement: the advertisement is asked
// for when the menu first opens; its button turns usable once it has loaded and reads
// "Unavailable" when it cannot load. Watched to its reward, the level's stored winning line
// plays; closed before, the menu stays and another advertisement is asked for. A level
// without a stored line hides the button.
class ShowMeAd : public eng::Component {
public:
    eng::Handle<eng::Button> button;
    eng::Handle<eng::Text> caption;
    std::unique_ptr<eng::RewardedAd> rewardedAd;
    bool isReady = false;
    bool hasLine = false;

    ShowMeAd();
    ~ShowMeAd() override;
    static void describe(eng::TypeBuilder<ShowMeAd>& t);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void watchAdForShowMe();

private:
    void requestAd();
    void setReady(bool ready);

    bool earned_ = false;
};

} // namespace game

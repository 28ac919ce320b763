#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"
#include "game/achievements/Achivment.hpp"

#include <string>
#include <vector>

namespace game {

class newAchivmentTokenFlipControl;

// The achievement window: the catalogue of challenges, one token per challenge in a
// scrolling list, and the info panel that describes the chosen one.
class AchivmentScrollerHandler : public eng::Component {
public:
    using Achivment = game::Achivment;

    eng::Handle<eng::GameObject> scrollContent;
    eng::PrefabName scrollItemTemplate;
    // One icon per challenge id, in id order; as many tokens as icons.
    std::vector<eng::SpriteName> achivmentImages;
    eng::Handle<eng::GameObject> infoPanel;
    std::vector<eng::Handle<newAchivmentTokenFlipControl>> tokenList;
    std::vector<Achivment> achivmentData;

    static void describe(eng::TypeBuilder<AchivmentScrollerHandler>& t);

    void Start() override;

    std::vector<Achivment> getChallengesData() const;
    Achivment initChallengeData(int challengeNumber, int stars, const std::string& descrip) const;
    void generateItem(int itemNumber, const Achivment& achivment);
    void refresh();
    void updateInfoPanel(const std::string& info, const std::string& prog, bool isActive, int status);
    void UnFlipAllTokens();
    void adjustForClosing();

private:
    void build();
    void setInfo(const std::string& info, const std::string& prog);

    bool built_ = false;
};

} // namespace game

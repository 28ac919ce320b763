#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/AssetName.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>
#include <vector>

namespace eng {
class Animator;
class Text;
} // namespace eng

namespace game {

class BlackHoleBossBehavior;
class BossMovment;
class BossShooting;

// A boss fight told in phases. Each phase begins at its time on the level's game clock,
// names itself on the fight's card, and changes the boss: the ogre's pace, where it walks
// and what it throws, the hole's pull and which dive paths it takes; what the phase brings (more
// ammunition, more goo: an object waiting inactive in the scene) arrives with it, as soon
// as no goo or ammunition stands where its pieces appear.
class BossPhases : public eng::Component {
public:
    struct Phase {
        static constexpr const char* kTypeName = "BossPhase";
        float at = 0.f;           // game seconds from the start of play
        std::string title;        // the card's big line
        std::string subtitle;     // and its small one
        float pace = 0.f;         // the ogre's walking speed; 0 leaves it
        std::vector<float> walk;  // the ogre's new ends of its walk, left then right; empty leaves them
        eng::PrefabName bomb;     // what the ogre throws; empty leaves it
        float pull = 0.f;         // the hole's pull; 0 leaves it
        std::string dives;        // an animator bool of the hole's paths set true from here
        std::string arrives;      // path of an object that appears now; empty for none

        static void describe(eng::TypeBuilder<Phase>& t);
    };

    std::vector<Phase> phases;
    eng::Handle<BossMovment> ogre;
    eng::Handle<BossShooting> shooter;
    eng::Handle<BlackHoleBossBehavior> hole;
    eng::Handle<eng::Text> cardTitle;
    eng::Handle<eng::Text> cardSubtitle;
    eng::Handle<eng::Animator> card; // trigger "show" plays the card once
    int current = -1;                // the phase under way
    float elapsed = 0.f;             // game seconds of play so far
    std::vector<std::string> waiting; // arrivals held back while a piece stands in their place

    static void describe(eng::TypeBuilder<BossPhases>& t);

    void Update() override;

    // Starts phase `index` at once.
    void enter(int index);

private:
    // An arrival comes once nothing of the player's stands where its pieces appear.
    bool arrived(const std::string& path) const;
    // The ogre walks between new ends from here.
    void walkTo(float left, float right);
};

} // namespace game

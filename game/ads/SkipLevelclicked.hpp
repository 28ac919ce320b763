#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {
class Button;
class Text;
} // namespace eng

namespace game {

// The game-over panel's skip button and its looks: loading (as the scene sets it up),
// ready, unavailable and busy.
class SkipLevelclicked : public eng::Component {
public:
    eng::Handle<eng::Button> btn;
    eng::Handle<eng::GameObject> spinner;
    eng::Handle<eng::GameObject> aura;
    eng::Handle<eng::Text> text;

    static void describe(eng::TypeBuilder<SkipLevelclicked>& t);

    void Awake() override;

    void enableBtn();
    void disableBtn();
    void setUnavilabe();
    bool isEnable() const;

private:
    void setSpinner(bool shown);
    // The label as the scene wrote it, given back when a button once unavailable becomes usable.
    std::string readyText_;
    void setAura(bool shown);
};

} // namespace game

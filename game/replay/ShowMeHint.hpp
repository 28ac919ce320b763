#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {
class Text;
} // namespace eng

namespace game {

// The map's hint banner: the first time the bulb is tapped it tells of "Show me"
// (`explanation`); every later time it shows its own text again.
class ShowMeHint : public eng::Component {
public:
    eng::Handle<eng::Text> text;
    std::string explanation;

    static void describe(eng::TypeBuilder<ShowMeHint>& t);

    void Awake() override;

    void clickedHint();

private:
    std::string usual_;
};

} // namespace game

#pragma once
#include "engine/core/Color.hpp"
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A boss's health bar: the child "Bar" is stretched along x to the health shown, and the
// sprite on its child "BarSprite" takes the bar's colour.
class HealthBarScript : public eng::Component {
public:
    eng::Handle<eng::GameObject> bar;

    // The bar's colours.
    static constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};
    static constexpr eng::Color kYellow{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    static constexpr eng::Color kGreen{0.f, 1.f, 0.f, 1.f};

    static void describe(eng::TypeBuilder<HealthBarScript>& t);

    void Awake() override;

    void SetSize(float sizeNormalized);
    void SetColor(eng::Color color);
};

} // namespace game

#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// A plain rate button: opens the game's store page and keeps no record of it.
class RateUsSmallScript : public eng::Component {
public:
    static void describe(eng::TypeBuilder<RateUsSmallScript>& t);

    void RateUs();

    // Opens the store page named by the "storePageUrl" setting as an external link.
    static void openStorePage();
};

} // namespace game

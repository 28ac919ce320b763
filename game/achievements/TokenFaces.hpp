#pragma once
#include "engine/core/Component.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

namespace game {

// Shows one side of an achievement token: the front is the "Image" child, the back the
// "text" and "star" children. The token's flip animations call these at mid-turn.
class TokenFaces : public eng::Component {
public:
    static void describe(eng::TypeBuilder<TokenFaces>& t);

    void showFront() { show(false); }
    void showBack() { show(true); }

private:
    void show(bool back);
};

} // namespace game

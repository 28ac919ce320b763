#include "game/enemies/redJellyScript.hpp"

#include "engine/core/Random.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/GooFace.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr int kFacesDrawnFrom = 5;
} // namespace

void redJellyScript::describe(eng::TypeBuilder<redJellyScript>& t) {
    t.field("faceArray", &redJellyScript::faceArray).field("face", &redJellyScript::face);
}

void redJellyScript::Start() {
    // A shorter list than five is drawn from as far as it goes rather than read past its end.
    const int faces = std::min(kFacesDrawnFrom, static_cast<int>(faceArray.size()));
    if (faces == 0) return;
    GooFace::show(face.get(), faceArray[static_cast<size_t>(eng::Random::cosmeticInt(0, faces))]);
}

} // namespace game

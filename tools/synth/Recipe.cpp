#include "Recipe.hpp"

#include <algorithm>
#include <utility>

namespace synth {

namespace {

// Effects peak 3 dB under full scale; music sits well below them so effects stay clear.
constexpr double kEffectPeakDb = -3.0;
constexpr double kLoopPeakDb = -10.0;

}  // namespace

Recipe::Recipe(std::string name, Kind kind, std::function<Clip()> make)
    : name_(std::move(name)), kind_(kind), make_(std::move(make)) {}

Clip Recipe::render() const {
    Clip clip = make_();
    if (kind_ == Kind::Loop) {
        clip.normalise(kLoopPeakDb);
        return clip;
    }
    clip.fadeEdges(0.001, std::min(0.02, 0.1 * clip.seconds()));
    clip.normalise(kEffectPeakDb);
    return clip;
}

}  // namespace synth

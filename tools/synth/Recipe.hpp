#pragma once
#include "Clip.hpp"

#include <functional>
#include <string>

namespace synth {

// One named sound of the game and how to make it, finished to its playback level.
class Recipe {
public:
    enum class Kind {
        Effect,  // one-shot: faded at both ends, loud
        Loop,    // music: left untouched at the ends so it repeats cleanly, quieter
    };

    Recipe(std::string name, Kind kind, std::function<Clip()> make);

    const std::string& name() const { return name_; }
    Kind kind() const { return kind_; }
    // Renders the clip and sets its level.
    Clip render() const;

private:
    std::string name_;
    Kind kind_;
    std::function<Clip()> make_;
};

}  // namespace synth

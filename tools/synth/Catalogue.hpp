#pragma once
#include "Recipe.hpp"

#include <vector>

namespace synth {

// Every sound the game loads, by the name it loads it under (the file is <name>.wav).
std::vector<Recipe> catalogue();

}  // namespace synth

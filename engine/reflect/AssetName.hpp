#pragma once
#include "engine/core/AssetLocator.hpp"

#include <string>

namespace eng {

// A designer field naming a resource of one kind; the loader checks that it exists.
template <AssetKind K>
struct AssetName {
    std::string name;
    static constexpr AssetKind kind = K;
    bool empty() const { return name.empty(); }
    bool operator==(const AssetName&) const = default;
};

using SpriteName = AssetName<AssetKind::Sprite>;
using SoundName = AssetName<AssetKind::Sound>;
using PrefabName = AssetName<AssetKind::Prefab>;
using AnimationName = AssetName<AssetKind::Animation>;
using SceneName = AssetName<AssetKind::Scene>;

} // namespace eng

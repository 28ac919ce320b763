#pragma once
#include "engine/scene_io/FieldCodec.hpp"

#include <iterator>
#include <string>

namespace game {

// Reads and writes a designer choice among named values. The enumeration's values are
// 0, 1, 2 ... in the order of `Names::names`.
template <class E, class Names>
struct EnumCodec {
    static void read(E& value, const eng::json& j, eng::LoadContext& ctx) {
        if (j.is_string()) {
            for (int i = 0; i < static_cast<int>(std::size(Names::names)); ++i)
                if (j.get<std::string>() == Names::names[i]) {
                    value = static_cast<E>(i);
                    return;
                }
        }
        std::string expected = "one of";
        for (const char* name : Names::names) expected += std::string(" \"") + name + "\"";
        ctx.error(expected, j);
    }

    static eng::json write(const E& value) { return Names::names[static_cast<int>(value)]; }
};

} // namespace game

#include "game/replay/ShowMeHint.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/Data.hpp"

namespace game {

void ShowMeHint::describe(eng::TypeBuilder<ShowMeHint>& t) {
    t.field("text", &ShowMeHint::text)
        .field("explanation", &ShowMeHint::explanation)
        .operation("clickedHint", &ShowMeHint::clickedHint);
}

void ShowMeHint::Awake() {
    if (text) usual_ = text->text;
}

void ShowMeHint::clickedHint() {
    if (!text) return;
    if (Data::isShowMeExplained()) {
        text->text = usual_;
        return;
    }
    text->text = explanation;
    Data::saveShowMeExplained();
}

} // namespace game

#include "game/ads/SkipLevelclicked.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace game {
namespace {
// The status label is the button's child of this name.
constexpr const char* kStatusLabel = "Status";
} // namespace

void SkipLevelclicked::describe(eng::TypeBuilder<SkipLevelclicked>& t) {
    t.field("spinner", &SkipLevelclicked::spinner)
        .field("aura", &SkipLevelclicked::aura)
        .operation("enableBtn", &SkipLevelclicked::enableBtn)
        .operation("disableBtn", &SkipLevelclicked::disableBtn)
        .operation("setUnavilabe", &SkipLevelclicked::setUnavilabe);
}

void SkipLevelclicked::Awake() {
    btn = gameObject().getComponent<eng::Button>();
    if (eng::GameObject* label = gameObject().findChild(kStatusLabel)) text = label->getComponent<eng::Text>();
    if (text) readyText_ = text->text;
}

void SkipLevelclicked::setSpinner(bool shown) {
    if (spinner) spinner->setActive(shown);
}

void SkipLevelclicked::setAura(bool shown) {
    if (aura) aura->setActive(shown);
}

void SkipLevelclicked::enableBtn() {
    if (btn) btn->interactable = true;
    if (text) text->text = readyText_; // a load tried again has brought an advertisement
    setSpinner(false);
    setAura(true);
}

void SkipLevelclicked::disableBtn() {
    if (btn) btn->interactable = false;
    setSpinner(true);
    setAura(false);
}

// Stops the spinner and shows the label, leaving the aura and the button's interactable flag as
// the last enableBtn or disableBtn set them.
void SkipLevelclicked::setUnavilabe() {
    setSpinner(false);
    if (!text) return;
    text->text = "Unavailable";
    text->gameObject().setActive(true);
}

bool SkipLevelclicked::isEnable() const { return btn && btn->interactable; }

} // namespace game

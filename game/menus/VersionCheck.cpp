#include "game/menus/VersionCheck.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/menus/RateUsSmallScript.hpp"

#include <memory>
#include <optional>

namespace game {

void VersionCheck::describe(eng::TypeBuilder<VersionCheck>& t) {
    t.field("URL", &VersionCheck::URL)
        .field("CurVersion", &VersionCheck::CurVersion)
        .field("latsetVersion", &VersionCheck::latsetVersion)
        .field("versionUi", &VersionCheck::versionUi)
        .field("versionPanelAnimator", &VersionCheck::versionPanelAnimator)
        .operation("CheckVersion", &VersionCheck::CheckVersion)
        .operation("openVersionWindow", &VersionCheck::openVersionWindow)
        .operation("closeVersionWindow", &VersionCheck::closeVersionWindow)
        .operation("OpenURL", &VersionCheck::OpenURL);
}

void VersionCheck::Awake() {
    URL = eng::Settings::current().text("versionUrl");
    CurVersion = eng::Settings::current().text("buildVersion");
}

void VersionCheck::Start() { startRoutine(LoadTxtData(URL)); }

eng::Routine VersionCheck::LoadTxtData(std::string url) {
    // The reply lands here on a later frame; held apart from the component, a reply that
    // comes after the menu has gone touches nothing.
    auto reply = std::make_shared<std::optional<eng::HttpResponse>>();
    eng::Services::theHttp().get(url, [reply](const eng::HttpResponse& response) { *reply = response; });
    while (!reply->has_value()) co_await eng::nextFrame();
    const eng::HttpResponse& response = **reply;
    latsetVersion = response.body;
    // An error reply ends the routine here, without a notice.
    if (!response.ok()) co_return;
    CheckVersion();
}

// The texts are compared whole, with no ordering: build "1.3" against a fetched "1.2" opens the
// notice just as a fetched "1.4" would.
void VersionCheck::CheckVersion() {
    if (CurVersion != latsetVersion) openVersionWindow();
}

void VersionCheck::openVersionWindow() {
    if (versionUi) versionUi->setActive(true);
    startRoutine(versionWindowStart());
}

void VersionCheck::closeVersionWindow() { startRoutine(versionWindowEnd()); }

void VersionCheck::OpenURL() { RateUsSmallScript::openStorePage(); }

eng::Routine VersionCheck::versionWindowStart() {
    if (versionPanelAnimator) versionPanelAnimator->setTrigger("start");
    co_await eng::seconds(0.f);
}

eng::Routine VersionCheck::versionWindowEnd() {
    if (versionPanelAnimator) versionPanelAnimator->setTrigger("end");
    co_await eng::seconds(kCloseSeconds);
    // Hidden only after the wait of 0.3 seconds; doing it at once would cut the closing animation
    // off.
    if (versionUi) versionUi->setActive(false);
}

} // namespace game

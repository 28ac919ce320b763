#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>

namespace eng {
class Animator;
} // namespace eng

namespace game {

// Fetches the text naming the latest published version of the game when its menu comes
// up and, when it differs in any way from this build's version, shows a notice that offers
// the store page. Nothing is stored; each new menu checks again.
class VersionCheck : public eng::Component {
public:
    static constexpr float kCloseSeconds = 0.3f;

    // From the settings "versionUrl" and "buildVersion".
    std::string URL;
    std::string CurVersion;
    std::string latsetVersion;
    eng::Handle<eng::GameObject> versionUi;
    eng::Handle<eng::Animator> versionPanelAnimator;

    static void describe(eng::TypeBuilder<VersionCheck>& t);

    void Awake() override;
    void Start() override;

    eng::Routine LoadTxtData(std::string url);
    void CheckVersion();
    void openVersionWindow();
    void closeVersionWindow();
    void OpenURL();

private:
    eng::Routine versionWindowStart();
    eng::Routine versionWindowEnd();
};

} // namespace game

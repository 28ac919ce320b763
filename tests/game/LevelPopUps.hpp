#pragma once
#include "support/Harness.hpp"

#include "engine/core/GameObject.hpp"

// Some early levels open with an explanation or a rate pop-up that holds the level still;
// this closes it the way a player would, once it has come in.
inline void dismissLevelPopUps(Harness& h) {
    const char* closers[] = {"TutorialCanvas/TutorialPopUp/Card/CloseButton", "RateCanvas/RateUsPopUp/Card/LaterButton"};
    for (const char* path : closers) {
        eng::GameObject* button = h.find(path);
        if (!button || !button->activeInHierarchy()) continue;
        h.runSeconds(1.3f);
        h.click(path);
        h.runSeconds(0.5f);
    }
}

#include "game/tutorial/TutorialManagerScript.hpp"

#include "common/ChallengeCatalogue.hpp"
#include "common/PlayerName.hpp"
#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/Data.hpp"

namespace game {
namespace {
constexpr int kLevel1 = 2;

void show(const eng::Handle<eng::GameObject>& object, bool shown) {
    // Steps call this every frame, so setActive is reached only when the state really changes.
    if (object && object->activeSelf() != shown) object->setActive(shown);
}

void stop(eng::Animator* animator) {
    if (animator) animator->setEnabled(false);
}
} // namespace

void TutorialManagerScript::describe(eng::TypeBuilder<TutorialManagerScript>& t) {
    t.field("popUps", &TutorialManagerScript::popUps)
        .field("popUpIndex", &TutorialManagerScript::popUpIndex)
        .field("goo1", &TutorialManagerScript::goo1)
        .field("goo2", &TutorialManagerScript::goo2)
        .field("goo3", &TutorialManagerScript::goo3)
        .field("marker", &TutorialManagerScript::marker)
        .field("popup4Btn", &TutorialManagerScript::popup4Btn)
        .field("scoreBoard", &TutorialManagerScript::scoreBoard)
        .field("finishedPopup1", &TutorialManagerScript::finishedPopup1)
        .field("finishedPopup2", &TutorialManagerScript::finishedPopup2)
        .field("finishedPopup3", &TutorialManagerScript::finishedPopup3)
        .field("finishedPopup4", &TutorialManagerScript::finishedPopup4)
        .field("delayTimerPopUp3", &TutorialManagerScript::delayTimerPopUp3)
        .field("delayTimerPopUp1", &TutorialManagerScript::delayTimerPopUp1)
        .field("validName", &TutorialManagerScript::validName)
        .operation("setFinishPopUp1", &TutorialManagerScript::setFinishPopUp1)
        .operation("setFinishPopUp2", &TutorialManagerScript::setFinishPopUp2)
        .operation("setFinishPopUp3", &TutorialManagerScript::setFinishPopUp3)
        .operation("setFinishPopUp4", &TutorialManagerScript::setFinishPopUp4)
        .operation("finishedTutorial", &TutorialManagerScript::finishedTutorial)
        .operation("saveName", &TutorialManagerScript::saveName);
}

void TutorialManagerScript::Update() {
    showOnlyCurrentPopUp();
    switch (popUpIndex) {
    case 0: nameStep(); break;
    case 1: greetingStep(); break;
    case 2: tapStep(); break;
    case 3: dragStep(); break;
    case 4: scoreBoardStep(); break;
    case 5: freePlayStep(); break;
    default: break;
    }
}

void TutorialManagerScript::showOnlyCurrentPopUp() {
    // An index past the last pop-up matches none of them and hides them all.
    for (size_t i = 0; i < popUps.size(); ++i) show(popUps[i], static_cast<int>(i) == popUpIndex);
}

eng::GameObject* TutorialManagerScript::popUp(int index) const {
    // Lets the steps ask for a pop-up that the scene did not supply; callers get null and skip
    // their work.
    if (index < 0 || index >= static_cast<int>(popUps.size())) return nullptr;
    return popUps[static_cast<size_t>(index)].get();
}

eng::Text* TutorialManagerScript::labelOf(int index) const {
    eng::GameObject* shown = popUp(index);
    eng::GameObject* label = shown ? shown->findChild("text") : nullptr;
    return label ? label->getComponent<eng::Text>() : nullptr;
}

void TutorialManagerScript::nameStep() {
    if (!finishedPopup1) return;
    eng::GameObject* entry = popUp(0) ? popUp(0)->findChild("input") : nullptr;
    const eng::InputField* field = entry ? entry->getComponent<eng::InputField>() : nullptr;
    if (field && isNameIsValid(field->text())) {
        saveName(field->text());
        nextPopUp();
        return;
    }
    if (eng::Text* label = labelOf(0)) label->text = kNameRejection;
    finishedPopup1 = false;
}

void TutorialManagerScript::greetingStep() {
    if (eng::Text* label = labelOf(1)) label->text = "Hi " + validName + ",\nnice to meet you.";
    if (ranOut(delayTimerPopUp1)) nextPopUp();
}

void TutorialManagerScript::tapStep() {
    show(goo1, true);
    if (tapped()) nextPopUp();
}

void TutorialManagerScript::dragStep() {
    if (!finishedPopup3) {
        show(marker, true);
        if (auto* drag = goo1 ? goo1->getComponent<DragAndDrop>() : nullptr) drag->setEnabled(true);
        return;
    }
    showGoodJob();
    if (ranOut(delayTimerPopUp3)) nextPopUp();
}

// Runs on every frame of the praise delay, so each change in it has to be harmless when repeated.
void TutorialManagerScript::showGoodJob() {
    if (eng::Text* label = labelOf(3)) {
        label->text = "Good Job!";
        label->alignment = eng::TextAlignment::Center;
        label->verticalAlignment = eng::VerticalAlignment::Middle;
    }
    show(popup4Btn, false);
    if (eng::GameObject* exercise = popUp(3)) {
        stop(exercise->getComponent<eng::Animator>());
        for (const char* picture : {"goo", "hand"})
            if (eng::GameObject* image = exercise->findChild(picture)) image->setActive(false);
    }
    show(goo1, false);
    show(marker, false);
}

void TutorialManagerScript::scoreBoardStep() {
    show(scoreBoard, true);
    if (!tapped()) return;
    if (scoreBoard) {
        stop(scoreBoard->getComponent<eng::Animator>());
        if (eng::GameObject* aura = scoreBoard->findChild("Aura")) aura->setActive(false);
    }
    nextPopUp();
}

// Stays here until the finish control ends the tutorial.
void TutorialManagerScript::freePlayStep() {
    show(goo2, true);
    show(goo3, true);
}

bool TutorialManagerScript::ranOut(float& timer) {
    // Tested before subtracting, so the end is reported one call after the timer drops below zero.
    // With 0.05 left and frames of 0.02 it goes 0.03, 0.01, -0.01, and the fourth call returns
    // true.
    if (timer < 0.f) return true;
    timer -= eng::Time::deltaTime();
    return false;
}

bool TutorialManagerScript::tapped() {
    // A touch counts only in the frame it begins and only at normal game speed, so holding a
    // finger down cannot skip through several steps.
    const bool touchBegan = eng::Input::touchCount() > 0 && eng::Input::getTouch(0).phase == eng::TouchPhase::Began &&
                            eng::Time::timeScale() == 1.f;
    return touchBegan || eng::Input::getMouseButtonDown(0);
}

void TutorialManagerScript::setFinishPopUp1() { finishedPopup1 = true; }
void TutorialManagerScript::setFinishPopUp2() { finishedPopup2 = true; }
void TutorialManagerScript::setFinishPopUp3() { finishedPopup3 = true; }
void TutorialManagerScript::setFinishPopUp4() { finishedPopup4 = true; }

void TutorialManagerScript::finishedTutorial() {
    Data::saveDidTutorial();
    Data::saveChallengeStatus(0, common::ChallengeStatus::achieved);
    eng::SceneManager::loadScene(kLevel1);
}

bool TutorialManagerScript::isNameIsValid(const std::string& name) { return common::PlayerName::isValid(name); }

void TutorialManagerScript::saveName(const std::string& name) {
    // Kept here for the greeting, while Data stores it for later use.
    validName = name;
    Data::saveName(name);
}

} // namespace game

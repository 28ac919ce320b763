#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Handle.hpp"
#include "engine/reflect/TypeBuilderFwd.hpp"

#include <string>
#include <vector>

namespace eng {
class Text;
} // namespace eng

namespace game {

// The tutorial level: six pop-ups shown one after another. The player enters a name, is
// greeted, taps to go on, drags a goo onto a marker, looks at the scoreboard and then
// plays freely with two more goos until the finish control ends the tutorial.
class TutorialManagerScript : public eng::Component {
public:
    // Shown under the name entry when a name breaks the rule.
    static constexpr const char* kNameRejection = "Name must be: \nShorther than 10 letters \nLonger than 2 letters";

    std::vector<eng::Handle<eng::GameObject>> popUps;
    int popUpIndex = 0;
    eng::Handle<eng::GameObject> goo1;
    eng::Handle<eng::GameObject> goo2;
    eng::Handle<eng::GameObject> goo3;
    eng::Handle<eng::GameObject> marker;
    eng::Handle<eng::GameObject> popup4Btn;
    eng::Handle<eng::GameObject> scoreBoard;
    bool finishedPopup1 = false;
    bool finishedPopup2 = false;
    bool finishedPopup3 = false;
    bool finishedPopup4 = false;
    float delayTimerPopUp3 = 3.f;
    float delayTimerPopUp1 = 3.f;
    std::string validName;

    static void describe(eng::TypeBuilder<TutorialManagerScript>& t);

    void Update() override;

    void setFinishPopUp1();
    void setFinishPopUp2();
    void setFinishPopUp3();
    void setFinishPopUp4();
    void finishedTutorial();
    // The player-name rule the leaderboard service applies too (common/PlayerName): 2 to 10
    // UTF-16 units of valid UTF-8 as typed, no control characters, not blank once trimmed.
    // The leaderboard's name change follows the same rule.
    static bool isNameIsValid(const std::string& name);
    void saveName(const std::string& name);
    // A touch that begins at normal speed, or a press of the primary pointer button.
    static bool tapped();

private:
    void showOnlyCurrentPopUp();
    void nameStep();
    void greetingStep();
    void tapStep();
    void dragStep();
    void scoreBoardStep();
    void freePlayStep();
    void showGoodJob();
    // Counts a timer down by the frame time; true once it has gone below zero.
    static bool ranOut(float& timer);
    void nextPopUp() { ++popUpIndex; }
    eng::GameObject* popUp(int index) const;
    // The "text" label of a pop-up, or nullptr.
    eng::Text* labelOf(int index) const;
};

} // namespace game

#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/inspect/InputScript.hpp"

#include <optional>
#include <string>

namespace eng {

// What a person's hand can do on a line of play: one finger down at a time, no finger
// faster than a set speed, and a pause between lifting a finger and the next touch. It
// reads an input script alone, without running the game; a click counts as a tap.
class LineLimits {
public:
    static constexpr float kFastestFinger = 30.f; // play-area units a second
    static constexpr float kShortestGap = 0.3f;   // seconds from a lift to the next touch

    // The screen a script's "screen" points belong to, with the camera over the middle of
    // the play area: world points need no such view.
    struct View {
        float frameSeconds = 1.f / 60.f;
        Vec2 screen{1280.f, 720.f};
        float halfHeight = 5.f; // play-area units from the middle to the top edge
    };

    enum class Limit { FingerSpeed, GapAfterLift, FingersAtOnce };

    struct Break {
        Limit limit = Limit::FingerSpeed;
        long frame = 0;       // the frame of the event that breaks it
        int finger = 0;
        float measured = 0.f; // units a second, seconds of gap, or fingers down
        std::string describe() const;
    };

    LineLimits() = default;
    explicit LineLimits(View view) : view_(view) {}

    // The first place the line breaks a limit; nothing for a line a person can play.
    std::optional<Break> firstBreak(const InputScript& script) const;

private:
    Vec2 toPlayArea(const ScriptAction& action) const;

    View view_;
};

} // namespace eng

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace frontend {

// Injected input: a script of steps played one per frame through SDL's own event queue, so the window
// handles it exactly as it handles a person's mouse. One step a line; "#" starts a comment.
//   wait-scene NAME        wait until NAME is the active scene
//   wait-screen NAME       wait until a screen of that name is fully shown
//   wait-served N          wait until N visitors have paid
//   wait-frames N          let N frames pass
//   click X Y              press and release the left button at window pixels
//   click-canvas X Y       the same at a point in layout units from the window's top-left corner
//   click-button SCREEN FIELD [INDEX]
//                          the same at the middle of the INDEX-th (from 0) shown object named FIELD under the
//                          shown screen SCREEN
//   click-object NAME      the same where the park object NAME is seen through the park camera
//   type TEXT              send TEXT (the rest of the line) as typed text, one character an event
//   drag X1 Y1 X2 Y2       press at the first point, move to the second, release
//   move X Y               move the pointer to window pixels without pressing (it rests there)
//   hover SCREEN FIELD [INDEX]
//                          the same to the middle of the object click-button names
//   wheel N                turn the wheel N notches (up is positive)
//   key NAME               press and release a key by SDL's name ("Escape", "F11")
//   screenshot FILE        write a PNG of this frame
//   quit                   close the window
class InputScript {
public:
    // A wait longer than this (five minutes of game time) ends the run: the game never got there.
    static constexpr int64_t kLongestWaitFrames = 60 * 60 * 5;
    // Notches a wheel step may turn; a person turns a few at a time.
    static constexpr double kMostNotches = 100;

    struct Step {
        std::string verb;
        std::vector<std::string> words;
        int line = 0;
    };

    // Throws std::runtime_error naming the file and line of a step it does not understand or that could never
    // be played (a negative, fractional or absurd count, a wheel
    // turned further than a person turns it), and for a file that is no script (a folder, unreadable).
    static InputScript Load(const std::filesystem::path& file);
    static InputScript Parse(const std::string& text, const std::string& name);

    bool finished() const { return _next >= _steps.size(); }
    // The step waiting its turn.
    const Step* current() const { return finished() ? nullptr : &_steps[_next]; }
    void Advance() { ++_next; }
    // Frames the current step has waited so far.
    int64_t& waited() { return _waited; }

private:
    std::vector<Step> _steps;
    size_t _next = 0;
    int64_t _waited = 0;
};

}  // namespace frontend

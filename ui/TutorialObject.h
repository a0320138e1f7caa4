#pragma once

#include <optional>
#include <string>

// One step of the tutorial: what it uncovers, what it says, and the name the game reports when the player
// has done it.
struct TutorialObject {
    // A widget of a screen: the screen's name and the object's name (the field that holds it); `index`
    // counts the shown objects of that name under the screen from 0, for rows.
    struct ScreenPlace {
        std::string screen;
        std::string object;
        int index = 0;
    };

    std::optional<ScreenPlace> targetRectTr;  // a screen rectangle to uncover, or none
    std::string targetTr;                     // the name of a park object to uncover, or empty
    std::string message;                      // a translation term, may be empty
    std::string name;
};

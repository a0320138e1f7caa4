#pragma once

#include <string_view>
#include <vector>

#include "platform/localization/Localization.h"
#include "ui/TutorialObject.h"

// The tutorial's step list, content the designer edits: "tutorial/steps", one row per step in the order
// they are played, with the columns name, screen, object, world and message. A step uncovers a widget
// (screen and object, the object optionally followed by "#INDEX"), a park object by name (world), both
// (the park object wins) or nothing.
class TutorialSteps {
public:
    static constexpr std::string_view kResourcePath = "tutorial/steps";

    // The steps, checked: every step named, no name twice, screen and object given together, an index that
    // is a number. A missing or broken list throws TableLoadError naming the row.
    static std::vector<TutorialObject> Load(std::string_view resourcePath = kResourcePath);
    // Also checks that every message is a term of the translation source (in English, which every term has).
    static std::vector<TutorialObject> Check(const platform::Localization::Terms& terms,
                                             std::string_view resourcePath = kResourcePath);
};

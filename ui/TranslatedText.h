#pragma once

#include <string>
#include <utility>

#include "platform/engine/Behaviour.h"

// Keeps the text widget on the same object showing a fixed term (a screen's title, a button's label) in
// the current language, from the moment it is added and after every change of language.
class TranslatedText : public platform::CopyableBehaviour<TranslatedText> {
public:
    std::string term;

    explicit TranslatedText(std::string shownTerm = {}) : term(std::move(shownTerm)) {}

    void Awake() override;
    void Apply();
};

#pragma once

#include <string>

#include "platform/engine/Behaviour.h"

// Keeps the label of its object in the current language: the text of translation term `term`, written when
// the label starts and again whenever the player picks another language.
class TermText : public platform::Behaviour {
public:
    std::string term;

    void Start() override;
    void Refresh();
};

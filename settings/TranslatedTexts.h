#pragma once

#include <string>
#include <utility>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

// A screen's fixed texts with their translation terms, put in the current language each time it is shown.
struct TranslatedTexts {
    std::vector<std::pair<platform::Text*, std::string>> entries;

    void Add(platform::Text& text, std::string term) { entries.emplace_back(&text, std::move(term)); }
    // The text child "label" that every screen button carries.
    void AddLabel(platform::Button& button, std::string term) {
        Add(*button.gameObject().transform().Find("label")->gameObject().GetComponent<platform::Text>(), std::move(term));
    }
    void Translate() const {
        for (const auto& [text, term] : entries) text->text = ExtensionMethods::GetTranslateText(term);
    }
};

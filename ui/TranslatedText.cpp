/*
 * Writes the translated term into the text widget from Awake and from a language subscription kept
 * in the object's Disposables; without a widget or a term nothing is written.
 */
#include "ui/TranslatedText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"

void TranslatedText::Awake() {
    Apply();
    gameObject().Disposables().Add(
        platform::Localization::LanguageChanged().Subscribe([this](const std::string&) { Apply(); }));
}

void TranslatedText::Apply() {
    if (auto* text = gameObject().GetComponent<platform::Text>(); text != nullptr && !term.empty())
        text->text = platform::Localization::Translate(term);
}

/*
 * Writes the translated label at the start and on each language change; the subscription joins the
 * object's disposables because its handler captures `this`.
 */
#include "ui/TermText.h"

#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Text.h"

void TermText::Start() {
    Refresh();
    gameObject().Disposables().Add(
        platform::Localization::LanguageChanged().Subscribe([this](const std::string&) { Refresh(); }));
}

void TermText::Refresh() {
    if (auto* label = gameObject().GetComponent<platform::Text>()) label->text = platform::Localization::Translate(term);
}

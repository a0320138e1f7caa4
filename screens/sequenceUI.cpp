#include "screens/sequenceUI.h"

#include <string>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/SequenceRules.h"
#include "platform/engine/GameObject.h"
#include "platform/localization/Localization.h"
#include "platform/widgets/Button.h"
#include "screens/RowPlaceholder.h"

void sequenceUI::Init() {
    UIBase::Init();
    auto& bag = gameObject().Disposables();
    bag.Add(platform::Localization::LanguageChanged().Subscribe([this](const std::string&) { Refresh(); }));
    bag.Add(Singleton<GameDocument>::Instance().sequenceChanged.Subscribe([this](const platform::Unit&) { Refresh(); }));
    if (platform::Transform* target = transform().Find("clickAction"))
        clickAction = target->gameObject().GetComponent<platform::OnClickAction>();
    if (clickAction != nullptr)
        clickAction->OnClickEventHandler = [this](const platform::PointerEvent& event) { onClick(event); };
    bag.Add(sequence.SkipFirst().Subscribe([this](const std::shared_ptr<SequenceTable::Data>& record) { Redraw(record); }));
    sequence.SetValueAndForceNotify(SequenceRules::Current());
}

// The record is the same object with a new count inside, so the notification is forced rather than
// left to a comparison of pointers.
void sequenceUI::Refresh() { sequence.SetValueAndForceNotify(sequence.Value()); }

// Paying marks the milestone done at once, so a second tap meets the next milestone, not this one again.
void sequenceUI::onClick(const platform::PointerEvent&) {
    const auto current = sequence.Value();
    // A tap pays only when the goal is reached and the record drawn is still the current one;
    // otherwise it could collect a milestone the player isn't looking at.
    if (!current || !current->IsComplete() || current != SequenceRules::Current()) return;
    // When nothing could be collected the panel keeps its record.
    if (!SequenceRules::CollectCurrent()) return;
    sequence.SetValueAndForceNotify(SequenceRules::Current());
}

// Every kind fills its goal into its own name; buying an animal names the animal.
std::string sequenceUI::NameOf(const SequenceTable::Data& record) {
    const std::string text = ExtensionMethods::GetTranslateText(record.name);
    // A needcount of 10 puts "10" where the translated name has {0}.
    if (record.type != ESequenceType::GetAnimal) return ExtensionMethods::Format(text, {std::to_string(record.needcount)});
    const auto animal = GameDocument::GetItemRecord(record.itemkey);
    // An item key without a record is reported and the goal reads "?" in place of the animal, so
    // the panel still draws.
    if (!animal)
        RowPlaceholder::WarnOnce("a milestone names the item " + std::to_string(record.itemkey) +
                                 ", which the item table lacks");
    return ExtensionMethods::Format(text, {animal ? ExtensionMethods::GetTranslateText(animal->name) : "?"});
}

void sequenceUI::Redraw(const std::shared_ptr<SequenceTable::Data>& record) {
    if (!record) {
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    if (name != nullptr) name->text = NameOf(*record);
    if (count != nullptr)
        count->text = ExtensionMethods::Format("{0} / {1}", {std::to_string(record->count), std::to_string(record->needcount)});
    if (reward != nullptr) reward->text = std::to_string(record->rewardcount);
    // The panel's face says whether a tap pays now; it takes the tap either way.
    if (auto* face = clickAction != nullptr ? clickAction->gameObject().GetComponent<platform::Button>() : nullptr)
        face->dimmed = !record->IsComplete();
}

#include "screens/QuestCell.h"

#include <algorithm>
#include <string>
#include <vector>

#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "economy/QuestRules.h"
#include "screens/RowPlaceholder.h"
#include "screens/RowWidgets.h"

namespace {

std::string GetTranslateText(const std::string& term) { return ExtensionMethods::GetTranslateText(term); }
std::string Format(const std::string& format, const std::vector<std::string>& arguments) {
    return ExtensionMethods::Format(format, arguments);
}

std::string AnimalName(int32_t itemkey) {
    const auto item = GameDocument::GetItemRecord(itemkey);
    if (item) return GetTranslateText(item->name);
    // The key is part of the message, so each missing item is logged once and not just the first.
    RowPlaceholder::WarnOnce("a quest names the item " + std::to_string(itemkey) + ", which the item table lacks");
    return "?";
}

}  // namespace

void QuestCell::Init() {
    // A copied row starts with null widget pointers, as the copy constructor passes on only the
    // base, so each copy needs its own Init. A child that isn't found stays null, and the code
    // below skips it.
    title = RowWidgets::Find<platform::Text>(gameObject(), "title");
    count = RowWidgets::Find<platform::Text>(gameObject(), "count");
    reward = RowWidgets::Find<platform::Text>(gameObject(), "reward");
    getBtn = RowWidgets::Find<platform::Button>(gameObject(), "getBtn");
    slider = RowWidgets::Find<platform::Slider>(gameObject(), "slider");
    checkimg = RowWidgets::Find<platform::Picture>(gameObject(), "checkimg");
    auto& bag = gameObject().Disposables();
    // SkipFirst drops the value sent on subscribing, which is null in a fresh row and would set
    // off Redraw's warning.
    bag.Add(quest.SkipFirst().Subscribe([this](const std::shared_ptr<QuestTable::Data>& record) { Redraw(record); }));
    if (getBtn != nullptr) bag.Add(getBtn->onClick().Subscribe([this](const platform::Unit&) { Collect(); }));
}

void QuestCell::SetData(const Velkor::UI::ScrollView::ScrollItemData& item) {
    // The notification is forced because a record can change in place: the pointer is then equal,
    // yet the row must be redrawn.
    quest.SetValueAndForceNotify(item.As<QuestTable::Data>());
}

// Every accumulated kind names its goal; a kind without words of its own (lanes, animals owned) fills its
// goal into its quest's own name, so a reused row never keeps another quest's text.
std::string QuestCell::TitleOf(const QuestTable::Data& record) {
    const std::string goal = std::to_string(record.needcount);
    if (record.daily) return GetTranslateText(record.name);
    if (record.type == EQuestType::Attend) return Format(GetTranslateText("acc_attend"), {goal});
    if (record.type == EQuestType::UpgradeAnimal)
        return Format(GetTranslateText("acc_upgradeanimal"), {AnimalName(record.itemkey), goal});
    return Format(GetTranslateText(record.name), {goal});
}

void QuestCell::Redraw(const std::shared_ptr<QuestTable::Data>& record) {
    if (!record) {
        RowPlaceholder::WarnOnce("a quest row was given something that is not a quest");
        for (platform::Text* text : {title, count, reward})
            if (text != nullptr) text->text = "";
        if (slider != nullptr) slider->SetValue(0.f);
        if (checkimg != nullptr) checkimg->gameObject().SetActive(false);
        if (getBtn != nullptr) getBtn->gameObject().SetActive(false);
        return;
    }
    if (title != nullptr) title->text = TitleOf(*record);
    if (count != nullptr) count->text = ProgressText(*record);
    if (reward != nullptr) reward->text = std::to_string(record->reward);
    if (slider != nullptr) slider->SetValue(std::min(record->GetProgress(), 1.f));
    if (checkimg != nullptr) checkimg->gameObject().SetActive(record->type == EQuestType::Daily && record->IsGet);
    // Collect is offered only where it pays: a finished quest not yet collected.
    if (getBtn != nullptr) getBtn->gameObject().SetActive(record->IsComplete());
}

// The count stops at the goal: a quest done three times over reads "3 / 3", not "9 / 3".
std::string QuestCell::ProgressText(const QuestTable::Data& record) {
    const int32_t shown = std::clamp(record.count, 0, std::max(record.needcount, 0));
    const char* colour = shown >= record.needcount ? "#8EE68E" : "#FF9E9E";
    return Format("<color={0}>{1} / {2}</color>", {colour, std::to_string(shown), std::to_string(record.needcount)});
}

// The rule pays only a complete quest and marks it collected in the same step, so a second press (or one
// in the frame the screen closes) finds nothing to pay.
void QuestCell::Collect() {
    const auto record = quest.Value();
    if (!record) return;
    // The callback holds the record by shared_ptr, so it stays alive until the row has been
    // redrawn.
    QuestRules::CollectReward(*record, [this, record] { quest.SetValueAndForceNotify(record); });
}

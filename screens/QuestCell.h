#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Picture.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "tables/QuestTable.h"
#include "ui/IScrollViewItem.h"

// One row of the quests: the goal, the progress once as count over goal and as a bar (both stopping at the
// goal), the diamonds it pays and, only on a finished quest not yet collected, the button that collects
// them; a collected daily quest shows its check mark. Its widgets are the
// children named after its fields, found at Init.
class QuestCell : public platform::CopyableBehaviour<QuestCell>, public Velkor::UI::ScrollView::IScrollViewItem {
public:
    platform::ReactiveProperty<std::shared_ptr<QuestTable::Data>> quest;
    platform::Text* title = nullptr;
    platform::Text* count = nullptr;
    platform::Text* reward = nullptr;
    platform::Button* getBtn = nullptr;
    platform::Slider* slider = nullptr;
    platform::Picture* checkimg = nullptr;

    QuestCell() = default;
    QuestCell(const QuestCell& other) : platform::CopyableBehaviour<QuestCell>(other) {}

    void Init() override;
    void SetData(const Velkor::UI::ScrollView::ScrollItemData& item) override;
    // Collects the shown quest's diamonds when its goal is reached and they were not collected yet.
    void Collect();

    // The goal as the row writes it: a daily quest's name, an accumulated quest's goal.
    static std::string TitleOf(const QuestTable::Data& record);
    // "2 / 3", the count capped at the goal, green once it is reached.
    static std::string ProgressText(const QuestTable::Data& record);

private:
    void Redraw(const std::shared_ptr<QuestTable::Data>& record);
};

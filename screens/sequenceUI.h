#pragma once

#include <memory>
#include <string>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/Text.h"
#include "tables/SequenceTable.h"
#include "platform/widgets/OnClickAction.h"
#include "ui/UIBase.h"

// The milestone panel "sequence" over the park: the current milestone's goal, progress and diamonds. A tap
// once the goal is reached pays it and brings the next one; after the last the panel goes away.
class sequenceUI : public UIBase {
public:
    static constexpr const char* kName = "sequence";

    platform::ReactiveProperty<std::shared_ptr<SequenceTable::Data>> sequence;
    platform::OnClickAction* clickAction = nullptr;  // the panel's tap target, its child "clickAction"
    platform::Text* name = nullptr;
    platform::Text* count = nullptr;
    platform::Text* reward = nullptr;

    void Init() override;
    // Draws the current milestone again (after every milestone count, and in a new language).
    void Refresh() override;
    void onClick(const platform::PointerEvent& data);

    // The goal as the panel writes it.
    static std::string NameOf(const SequenceTable::Data& record);

private:
    void Redraw(const std::shared_ptr<SequenceTable::Data>& record);
};

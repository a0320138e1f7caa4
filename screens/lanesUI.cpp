/*
 * Keeps a fixed set of scene rows in step with the lanes of the park: Init wires the rows once,
 * each showing fills them again from the lane count, and showing and hiding the screen each report
 * a tutorial step.
 */
#include "screens/lanesUI.h"

#include <algorithm>

#include "economy/GameDocument.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ScreenRegistry.h"

void lanesUI::Init() {
    UIBase::Init();
    for (lineobj* row : landObjs) row->Init();
    if (closeBtn != nullptr)
        gameObject().Disposables().Add(closeBtn->onClick().Subscribe(
            [](const platform::Unit&) { platform::ScreenRegistry::Current().BackButtonEvent(); }));
}

void lanesUI::AfterShow() {
    FillRows();
    Singleton<GameDocument>::Instance().NextTutorial("step04");
}

void lanesUI::Hide() { Singleton<GameDocument>::Instance().NextTutorial("step06"); }

void lanesUI::FillRows() {
    const std::size_t parkLanes = Singleton<GameDocument>::Instance().billingPointList.Count();
    // With 8 rows and 5 lanes, rows 0 to 4 show lanes 1 to 5 and the rest are switched off.
    const std::size_t shown = std::min(landObjs.size(), parkLanes);
    for (std::size_t i = 0; i < landObjs.size(); ++i) {
        landObjs[i]->gameObject().SetActive(i < shown);
        if (i < shown) landObjs[i]->DataUpdate(static_cast<int32_t>(i + 1));
    }
}

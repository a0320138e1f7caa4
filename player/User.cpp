#include "player/User.h"

#include "player/RecordLoader.h"
#include "player/RecordReset.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

User::User() { ResetRecord(*this); }

// Lane 1 is open at level 1; the other three wait to be opened.
platform::ReactiveDictionary<int32_t, int32_t> User::StartingLanes() {
    platform::ReactiveDictionary<int32_t, int32_t> lanes;
    lanes.Add(1, 1);
    for (int32_t lane = 2; lane <= 4; ++lane) lanes.Add(lane, 0);
    return lanes;
}

// Runs after the tables are loaded: items are rebuilt from them and progress is put into their records.
void User::LoadData(std::function<void()> complete) {
    auto& saves = Singleton<SaveLoadController>::Instance();
    RecordLoader loader(saves.file(), *this, Singleton<TableManager>::Instance());
    loader.Load();
    saves.NoteResetKeys(loader.ResetKeys());
    saves.HoldLeavingTime();  // the takings counted from the loaded leaving time are still to be offered
    if (complete) complete();
}

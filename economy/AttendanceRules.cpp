#include "economy/AttendanceRules.h"

#include <chrono>

#include "economy/GameDocument.h"
#include "economy/TimeZoneUtility.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "tables/TableManager.h"

namespace {

std::chrono::sys_days UtcDay(int64_t time) {
    return std::chrono::floor<std::chrono::days>(TimeZoneUtility::GetMilliTimeToUtc(time));
}

int32_t DayDiamonds(int32_t day) {
    const auto& table = Singleton<TableManager>::Instance().AttendTable;
    const auto* record = table ? table->find(day) : nullptr;
    return record != nullptr ? (*record)->count : 0;
}

}  // namespace

bool AttendanceRules::IsDue() {
    const int64_t attended = Singleton<DataManager>::Instance().USER.attendtime.Value();
    return attended == 0 || UtcDay(TimeZoneUtility::GetNowMilliTime()) > UtcDay(attended);
}

AttendanceRules::Taken AttendanceRules::Take(bool isads, bool noti) {
    User& user = Singleton<DataManager>::Instance().USER;
    GameDocument& document = Singleton<GameDocument>::Instance();
    Taken taken{user.attendday.Value() + 1, user.attendcount.Value() == 0};
    user.attendtime.SetValue(TimeZoneUtility::GetNowMilliTime());
    user.attendday.SetValue(taken.day);
    const int32_t count = DayDiamonds(taken.day);
    document.ChangeGoods(EGoodsType::Diamond, isads ? 2.0 * count : count, noti);
    if (taken.firstEver) {
        for (const int32_t key : kStartingItems)
            if (const auto item = GameDocument::GetItemRecord(key)) document.PaymentItem(*item);
    }
    user.attendcount.SetValue(user.attendcount.Value() + 1);
    if (taken.day >= kCycleDays) user.attendday.SetValue(0);
    document.SetSequence(ESequenceType::Login, 0);
    document.InitVariable();
    // Every group the day's start changed is written after it, so a restart today keeps today's counters.
    auto& saves = Singleton<SaveLoadController>::Instance();
    for (const ESaveType group : {ESaveType::CloseType, ESaveType::DoubleGold, ESaveType::Quest}) saves.SavePlayer(group);
    return taken;
}

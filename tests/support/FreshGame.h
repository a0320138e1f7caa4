#pragma once

#include "economy/GameDocument.h"
#include "holders/Singleton.h"
#include "player/DataManager.h"
#include "player/RecordReset.h"
#include "tables/TableManager.h"

namespace testsupport {

// A new game in the process's long-lived services, reached through their holders as the game reaches them.
// The services live on, and whatever subscribed to them keeps hearing them; only what they hold starts again.

// A new player's record: every saved field at its start, signed in as nobody, no packages owned.
inline void FreshRecord() {
    User& user = Singleton<DataManager>::Instance().USER;
    ResetRecord(user);
    const User start;
    user.version = start.version;
    user.visitorfrequencyinitvalue = start.visitorfrequencyinitvalue;
    user.logintype = start.logintype;
    user.paymentstate.Clear();
}

// The tables loaded anew from the content root in use, so no record keeps an earlier test's progress.
inline void FreshTables() { Singleton<TableManager>::Instance().Init([] {}); }

// The game document as a new run finds it: empty registers, no scene remembered, no tutorial, normal play.
inline void FreshDocument() {
    GameDocument& document = Singleton<GameDocument>::Instance();
    document.IsTutorial = false;
    document.PrevScene.clear();
    document.CurrentScene.clear();
    document.billingPointList.Clear();
    document.activeHumanList.Clear();
    document.zooList.clear();
    document.IsCompleteLoadedUI.SetValue(false);
    document.uiState.SetValue(EUIState::None);
    document.recentEarnings = RecentEarnings{};
    document.paymentitem.SetValue(nullptr);
}

// What a test world starts from, and leaves behind for the next test. The tables come last: screens still
// alive when a world ends redraw the new record over the tables they were built on.
inline void FreshGame() {
    FreshRecord();
    FreshDocument();
    FreshTables();
}

}  // namespace testsupport

#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "economy/GameDocument.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/resources/TextResources.h"
#include "platform/ui/ScreenRegistry.h"
#include "player/DataManager.h"
#include "player/SaveLoadController.h"
#include "support/FreshGame.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"
#include "ui/StandardScreens.h"

namespace testsupport {

// A small park to play rules in: a handful of table rows, the standard screens, a save file of its own and a
// new game (FreshGame) from its start to its end.
class GameWorld {
public:
    GameWorld() {
        WriteTables();
        platform::TextResources::SetRoot(content.path());
        FreshGame();
        Singleton<SaveLoadController>::Instance().Open(saves.path());
        screens = StandardScreens::Create(engine, nullptr);
        for (UIBase* screen : engine.FindObjectsOfType<UIBase>()) screen->Init();
        platform::SoundPlayer::Install(std::make_unique<platform::SilentSoundPlayer>());
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;
    ~GameWorld() {
        platform::TextResources::SetRoot(previousRoot);
        FreshGame();
    }

    User& user() { return Singleton<DataManager>::Instance().USER; }
    GameDocument& document() { return Singleton<GameDocument>::Instance(); }
    platform::SaveFile& file() { return Singleton<SaveLoadController>::Instance().file(); }
    // The cast is unchecked and holds only while the SilentSoundPlayer installed by the
    // constructor is current. A test that installs another kind of player must not call this.
    std::string lastSound() { return static_cast<platform::SilentSoundPlayer&>(platform::SoundPlayer::Current()).lastPlayed; }
    // Looks at the first element of that name in SceneMain only. A name that is not found counts
    // as not shown.
    bool IsShown(const std::string& name) {
        auto elements = platform::ScreenRegistry::Current().GetUiElements(name, "SceneMain");
        return !elements.empty() && elements.front()->isVisible();
    }

    TempDir content;
    TempDir saves;
    // Member initializers run before the constructor body, so this catches the old root before
    // SetRoot replaces it.
    std::filesystem::path previousRoot = platform::TextResources::Root();
    // Declared after the temporary folders and before the screens, so on destruction the screens
    // go first, then the engine, then the folders.
    platform::Engine engine;
    StandardScreens screens;

private:
    void WriteTables() {
        content.Write("CSV/zootable.csv", "key,name,initcost,type\n1,horse,300,Horse\n2,deer,700,Deer\n");
        // A header without rows gives a table that exists but is empty; the shop and diamond shop
        // tables below are the same.
        content.Write("CSV/attendtable.csv", "key,itemkey,count\n");
        content.Write("CSV/shoptable.csv", "key,paytype,tabtype,isshop,name,desc,image,reward,limitkey,issale\n");
        content.Write("CSV/diamondshoptable.csv", "key,name,initcost\n");
        // The tablekey column links a Zoo item to its row in zootable: item 1 to the horse and
        // item 2 to the deer. The two also differ in stack, True for one and False for the other.
        content.Write("CSV/itemtable.csv",
                      "key,type,name,desc,sprite,tablekey,stack\n"
                      "1,Zoo,horse,d,horse_icon,1,True\n"
                      "2,Zoo,deer,d,deer_icon,2,False\n"
                      "9,Goods,gold,d,gold_icon,0,True\n"
                      "10,Goods,diamond,d,diamond_icon,0,True\n"
                      "11,FieldShop,cafe,d,cafe_icon,0,True\n");
        // Quests 3 and 4 share a type with needs of 1 and 3, and quests 5 and 6 share one with
        // needs of 2 and 5 for item 1, so one kind of progress meets two thresholds. Quest 7 needs
        // a count of 0.
        content.Write("CSV/questtable.csv",
                      "key,name,type,dailytype,daily,needcount,reward,itemkey\n"
                      "1,q,Daily,ViewAds,True,2,5,0\n"
                      "2,q,Daily,Upgrade,True,1,5,0\n"
                      "3,q,IncomeAnimal,None,False,1,10,0\n"
                      "4,q,IncomeAnimal,None,False,3,20,0\n"
                      "5,q,UpgradeAnimal,None,False,2,10,1\n"
                      "6,q,UpgradeAnimal,None,False,5,20,1\n"
                      "7,q,Attend,None,False,0,1,0\n");
        // Steps 1 and 2 differ only in their key: both ask for one animal of item 1. Progress has
        // to be told apart by key, not by what the step asks for.
        content.Write("CSV/sequencetable.csv",
                      "key,name,type,needcount,rewardcount,itemkey\n"
                      "1,s,GetAnimal,1,5,1\n"
                      "2,s,GetAnimal,1,5,1\n"
                      "3,s,Billing,3,10,0\n"
                      "4,s,Login,5,10,0\n"
                      "5,s,BusUpgrade,1,10,0\n");
    }
};

}  // namespace testsupport

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "app/GameScenes.h"
#include "app/MainController.h"
#include "economy/ExtensionMethods.h"
#include "economy/GameDocument.h"
#include "platform/cloud/CloudRemote.h"
#include "platform/cloud/DesktopSavedGames.h"
#include "platform/cloud/SlotFile.h"
#include "platform/engine/Clock.h"
#include "platform/engine/MainThread.h"
#include "platform/engine/Engine.h"
#include "platform/resources/TextResources.h"
#include "platform/savefile/SaveFile.h"
#include "platform/storage/DataPaths.h"
#include "platform/storage/StoredSettings.h"
#include "player/DataManager.h"
#include "player/RecordReset.h"
#include "player/SaveLoadController.h"
#include "services/AssetBundleDocument.h"
#include "settings/optionUI.h"
#include "ui/MessageBox_OK.h"
#include "ui/MessageBox_YESNO.h"
#include "simulation/ParkStats.h"
#include "support/GuestStart.h"
#include "support/FullDisk.h"
#include "support/SeededRecord.h"
#include "support/TempDir.h"
#include "tables/TableManager.h"

namespace {

// The real start-up into the real main scene over the shipped content, signed in as a guest.
struct MainSceneFixture : ::testing::Test {
    // Declared before the engine, so it is destroyed after it: members go in reverse order, and
    // the folder still exists while the engine shuts down.
    testsupport::TempDir data;
    // Read when the fixture is constructed, before SetUp changes the root, so TearDown can put the
    // earlier value back.
    std::filesystem::path previousRoot = platform::TextResources::Root();
    platform::Engine engine;

    void SetUp() override {
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        User& user = Singleton<DataManager>::Instance().USER;
        ResetRecord(user);  // a new player, whatever an earlier test left in the record (played seconds too)
        user.gold.SetValue(500.0);
        testsupport::PrepareGuestStart(engine, data.path());
    }
    void TearDown() override {
        platform::Clock::Unpin();
        platform::DataPaths::UseDefaultFolders();
        platform::TextResources::SetRoot(previousRoot);
        Singleton<TableManager>::Instance().Init([] {});
    }

    // Gives the start-up at most 600 frames and leaves the loop as soon as the main scene is
    // active. A failed ASSERT returns from this helper only, not from the calling test, which is
    // why callers check the controller for null before they use it.
    void ReachMainScene() {
        engine.scenes().LoadScene("SceneStart");
        for (int frame = 0; frame < 600 && engine.scenes().ActiveSceneName() != "SceneMain"; ++frame) engine.Step();
        ASSERT_EQ(engine.scenes().ActiveSceneName(), "SceneMain");
    }

    // Steps until `done`, for at most twenty seconds of the wall clock: the cloud answers from a service
    // thread, which a count of frames says nothing about (a quick frame runs through hundreds meanwhile).
    bool StepUntil(const std::function<bool()>& done) {
        // The steady clock is independent of the pinned platform clock, so the limit still runs
        // out while game time stands still.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < giveUp) {
            engine.Step();
            // A short pause lets the service thread get on with its answer instead of competing
            // with a busy loop.
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        // Asked once more after the loop, so a condition met by the very last step counts as
        // success even when the time has run out.
        return done();
    }
};

TEST_F(MainSceneFixture, BusesBringVisitorsWhoPayAtTheLanes) {
    ReachMainScene();
    MainController* main = engine.FindObjectOfType<MainController>();
    ASSERT_NE(main, nullptr);
    ASSERT_FALSE(main->layoutError.has_value()) << *main->layoutError;
    // Noted after the start-up, so the later comparison covers only what the park earns while it
    // runs.
    const double goldBefore = Singleton<DataManager>::Instance().USER.gold.Value();
    engine.Run(200.0);
    const ParkStats& stats = ParkStats::Current();
    // In 200 seconds buses come at 0, 45, 90, 135 and 180, which makes five; the sixth would be
    // due at 225.
    EXPECT_EQ(stats.buses, 5) << "one at once, then one every 45 seconds";
    EXPECT_GE(stats.visitorsServed, 3);
    EXPECT_DOUBLE_EQ(Singleton<DataManager>::Instance().USER.gold.Value(),
                     goldBefore + static_cast<double>(stats.visitorsServed) * GameDocument::GetTicketCost());
    EXPECT_EQ(Singleton<GameDocument>::Instance().billingPointList.Count(), 4u);
    EXPECT_EQ(Singleton<GameDocument>::Instance().zooList.size(), 8u);
    EXPECT_EQ(Singleton<DataManager>::Instance().USER.connectionsec.Value(), 200);
}

// A saved lane map that lacks one of the park's lanes (an old or hand-edited file) gets it as a closed lane, so
// the visitors' choice of a lane never asks for a lane the record does not hold.
TEST_F(MainSceneFixture, ALaneTheSavedMapLacksIsAddedClosedAndVisitorsStillPay) {
    {
        // The map on disk holds lanes 1, 3 and 4 but not 2, and lane 1 is the only one open. It is
        // synced before the start-up, which has to fill the gap by itself.
        platform::SaveFile file(data.path() / "myfile.es3");
        platform::IntsByInt lanes;
        lanes.insert(1, 1);
        lanes.insert(3, 0);
        lanes.insert(4, 0);
        file.Save("billing", lanes);
        ASSERT_TRUE(file.Sync().ok);
    }
    ReachMainScene();
    const auto& lanes = Singleton<DataManager>::Instance().USER.billingkeypairs;
    ASSERT_NE(lanes.Find(2), nullptr);
    EXPECT_EQ(*lanes.Find(2), 0);
    EXPECT_EQ(*lanes.Find(1), 1);
    engine.Run(100.0);
    EXPECT_GE(ParkStats::Current().visitorsServed, 1);
}

TEST_F(MainSceneFixture, ABrokenParkLayoutIsReportedAndNoParkRuns) {
    testsupport::TempDir content;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(TUSKARA_SOURCE_CONTENT_DIR)) {
        const auto relative = std::filesystem::relative(entry.path(), TUSKARA_SOURCE_CONTENT_DIR);
        // The iterator gives a folder before the entries inside it, so each target folder exists
        // by the time a file is copied into it.
        if (entry.is_directory()) std::filesystem::create_directories(content.path() / relative);
        if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), content.path() / relative);
    }
    // Everything else is a copy of the shipped content, so the one ground row, with no lanes or
    // enclosures, is the only possible cause of the layout error.
    content.Write("park/layout.csv", "kind,name,tag,layer,x,y,z,sizex,sizey,sizez,queuex,queuez\n"
                                     "ground,Ground,,0,0,0,0,100,0,100,,\n");
    platform::TextResources::SetRoot(content.path());
    ReachMainScene();
    MainController* main = engine.FindObjectOfType<MainController>();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->layoutError.has_value());
    EXPECT_NE(main->layoutError->find("park/layout"), std::string::npos) << *main->layoutError;
    // A working park would have sent two buses in 60 seconds, at 0 and at 45, so zero shows that
    // the park did not start at all.
    engine.Run(60.0);
    EXPECT_EQ(ParkStats::Current().buses, 0);
}

TEST_F(MainSceneFixture, TheStartUpLoadsTheThreeArtBundlesInTheirOrder) {
    ReachMainScene();
    const auto& document = Singleton<AssetBundleDocument>::Instance();
    ASSERT_EQ(document.bundles.size(), 3u);
    EXPECT_EQ(document.bundles[0]->name, "animal");
    EXPECT_EQ(document.bundles[1]->name, "item");
    EXPECT_EQ(document.bundles[2]->name, "particle");
    EXPECT_TRUE(document.HasAsset(EAssetBundle::animal, "horse"));
    EXPECT_TRUE(document.HasAsset(EAssetBundle::item, "female_4"));
    EXPECT_TRUE(document.HasAsset(EAssetBundle::particle, "showanimal"));
    EXPECT_FALSE(document.HasAsset(EAssetBundle::animal, "unicorn"));
}

// A park saved elsewhere, with a horse this one lacks and far more gold, waits in a cloud folder. Loading it
// builds the main scene again: the horse stands in its enclosure, the player reads that the load worked, and
// the loaded gold is what the record and the file hold afterwards.
TEST_F(MainSceneFixture, ACloudLoadBuildsTheParkAgainWithWhatWasLoaded) {
    testsupport::TempDir cloud;
    testsupport::TempDir elsewhere;
    {
        platform::SaveFile other(elsewhere.path() / "myfile.es3");
        other.Save<std::string>("name", "Cloudy");
        other.Save<double>("gold", 98765.0);
        platform::RecordsByString items;
        items.insert("horse-1", testsupport::OwnedItem(1, "horse-1"));
        other.Save("items", std::move(items));
        platform::SavedGameMetadata meta{"SaveData", true, "v1", "another-park", "", 1797931000000, 60000, "Saved game", false, false};
        cloud.Write("SaveData.slot", platform::SlotFile::Write(meta, other.GetBytes()));
    }
    ASSERT_TRUE(platform::CloudRemote::Save(data.path(), {platform::CloudRemote::Kind::Folder, cloud.path().string(), "", ""}).ok);
    platform::SavedGames::Install(std::make_unique<platform::DesktopSavedGames>(data.path(), data.path()));
    bool signedIn = false;
    platform::SavedGames::Current().SignIn([&signedIn](platform::SavedGameAnswer answer) { signedIn = answer.ok(); });
    ReachMainScene();
    ASSERT_TRUE(StepUntil([&] { return signedIn; }));
    MainController* before = engine.FindObjectOfType<MainController>();
    ASSERT_NE(before, nullptr);
    ASSERT_EQ(before->animalParent->childCount(), 0);

    // The new controller may be made where the old one was freed, so the old one is told apart by its life.
    const auto beforeAlive = before->gameObject().LifeToken();
    engine.FindObjectOfType<optionUI>()->loadBtn->Click();
    engine.FindObjectOfType<MessageBox_YESNO>()->_yesBtn->Click();
    auto rebuilt = [&] {
        auto* main = engine.FindObjectOfType<MainController>();
        return main != nullptr && beforeAlive.expired() && engine.scenes().ActiveSceneName() == "SceneMain" &&
               Singleton<GameDocument>::Instance().zooList.size() == 8u;
    };
    ASSERT_TRUE(StepUntil(rebuilt)) << Singleton<SaveLoadController>::Instance().LastCloudReport().reason;
    engine.Step();
    MainController* after = engine.FindObjectOfType<MainController>();
    ASSERT_GE(after->animalParent->childCount(), 1) << "the loaded horse stands in the park";
    const User& user = Singleton<DataManager>::Instance().USER;
    EXPECT_EQ(user.name.Value(), "Cloudy");
    EXPECT_GE(user.gold.Value(), 98765.0);
    auto* told = engine.FindObjectOfType<MessageBox_OK>();
    ASSERT_NE(told, nullptr);
    EXPECT_TRUE(told->_uiElement->isVisible());
    EXPECT_EQ(told->_mainText->text.rfind(ExtensionMethods::GetTranslateText("load_success"), 0), 0u) << told->_mainText->text;

    Singleton<SaveLoadController>::Instance().SavePlayer(ESaveType::CloseType);
    ASSERT_TRUE(Singleton<SaveLoadController>::Instance().SyncNow().ok);
    platform::SaveFile stored(data.path() / "myfile.es3");
    EXPECT_GE(stored.Load<double>("gold").value_or(0.0), 98765.0) << "nothing of the old scene wrote over it";
    ASSERT_TRUE(stored.Load<platform::RecordsByString>("items").has_value());
    EXPECT_NE(stored.Load<platform::RecordsByString>("items")->find("horse-1"), nullptr);
    platform::SavedGames::Install(nullptr);
}

// The first box the main scene shows, after a frame.
std::string FirstBoxText(platform::Engine& engine) {
    engine.Step();
    auto* told = engine.FindObjectOfType<MessageBox_OK>();
    return told != nullptr && told->_uiElement->isVisible() ? told->_mainText->text : "(no box)";
}

// A save that is no save at all: the player reads where the old file went, not the parser's words.
TEST_F(MainSceneFixture, AnUnreadableSaveIsToldByWhereTheOldFileWent) {
    std::ofstream(data.path() / "myfile.es3", std::ios::binary) << "\x01 not a save";
    Singleton<SaveLoadController>::Instance().Open(data.path());
    ReachMainScene();
    const std::string text = FirstBoxText(engine);
    EXPECT_NE(text.find((data.path() / "myfile.es3.broken-").string()), std::string::npos) << text;
    EXPECT_EQ(text.find("parse"), std::string::npos) << text;
}

// On a full disk a partly unreadable save cannot be copied aside: the first box does not claim it was.
TEST_F(MainSceneFixture, OnAFullDiskTheResetBoxSaysNoCopyWasKept) {
    std::ofstream(data.path() / "myfile.es3", std::ios::binary)
        << R"({"format": 2, "game": "0.1.0", "keys": {"gold": {"type": "double", "value": "NaN"}}})";
    Singleton<SaveLoadController>::Instance().Open(data.path());
    testsupport::FullDisk full(16);
    ReachMainScene();
    const std::string text = FirstBoxText(engine);
    const std::string told = ExtensionMethods::GetTranslateText("save_keys_reset_nocopy_msg");
    const std::string opening = ExtensionMethods::Format(told.substr(0, told.find("{1}")), {"gold"});
    EXPECT_EQ(text.rfind(opening, 0), 0u) << text;
}

}  // namespace

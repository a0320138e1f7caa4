/*
 * Checks the shipped park layout against the shipped zoo table: how broken texts are refused,
 * where the pieces lie, which scene objects they become and whether visitors can walk between
 * them. The fixture points the resource root at the source content and loads both texts before
 * each test. The refusal test edits the text in memory and hands it to Parse; the others use Load,
 * and two of them go on to BuildScene or BuildSurface. The edits search for literal pieces of the
 * shipped text, so changing the layout can mean changing them too.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/resources/TextResources.h"
#include "simulation/BoxCollider.h"
#include "simulation/ParkLayout.h"
#include "simulation/TriggerVolume.h"
#include "tables/ZooTable.h"
#include "tests/navigation/PathChecks.h"

namespace {

using platform::Vector3;

// The shipped content: the zoo table and the layout's text.
class ShippedPark : public testing::Test {
protected:
    void SetUp() override {
        // The root has to be set before either load. When an assertion here fails, GoogleTest
        // skips the test body, so no test goes on to dereference a null zoo.
        platform::TextResources::SetRoot(TUSKARA_SOURCE_CONTENT_DIR);
        zoo = zooTable.LoadCSV("CSV/zootable");
        ASSERT_NE(zoo, nullptr);
        const auto text = platform::TextResources::Load("park/layout");
        ASSERT_TRUE(text.has_value());
        layoutText = *text;
    }
    void TearDown() override { platform::TextResources::SetRoot(previousRoot); }

    // Read while the fixture is being built, before SetUp changes the root, so TearDown has the
    // earlier value to restore.
    std::filesystem::path previousRoot = platform::TextResources::Root();
    ZooTable zooTable;
    std::shared_ptr<ZooRows> zoo;
    std::string layoutText;
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    // An ASSERT macro returns without a value and cannot be used in a function that returns a
    // string, hence the non-fatal check followed by the if. The first match alone is replaced;
    // when there is none, the text comes back unchanged and the test is marked as failed.
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

std::string WithoutLine(const std::string& text, const std::string& start) {
    // Cuts from the first place where `start` occurs through the newline, so no empty row stays
    // behind. `start` must occur, as substr throws std::out_of_range for npos, and it should open
    // its line, or the front of that line would remain.
    return Replaced(
        text, text.substr(text.find(start), text.find('\n', text.find(start)) - text.find(start) + 1), "");
}

struct BrokenLayout {
    const char* what;
    std::function<std::string(const std::string&)> edit;
    const char* message;
};

TEST_F(ShippedPark, BrokenLayoutsStopWithAMessageNamingTheFault) {
    // Some edits break two rules at once, and the expected message fixes which one is reported.
    // Renaming enclosure 8 to 7 makes a second 7 and also leaves key 8 without an enclosure; the
    // duplicate is the one that must be named.
    const std::vector<BrokenLayout> cases = {
        {"unknown enclosure key", [](auto& t) { return Replaced(t, "enclosure,8,", "enclosure,9,"); },
         "park/layout: enclosure \"9\" is no zoo key"},
        {"enclosure not named by a number",
         [](auto& t) { return Replaced(t, "enclosure,8,", "enclosure,shark,"); },
         "park/layout: enclosure \"shark\" is no zoo key"},
        {"two enclosures with one key", [](auto& t) { return Replaced(t, "enclosure,8,", "enclosure,7,"); },
         "park/layout: two enclosures \"7\""},
        {"zoo key without enclosure", [](auto& t) { return WithoutLine(t, "enclosure,8,"); },
         "park/layout: no enclosure for zoo key 8"},
        {"no exit", [](auto& t) { return WithoutLine(t, "point,ReturnPoint"); },
         "park/layout: needs exactly one \"ReturnPoint\", has 0"},
        {"three lanes", [](auto& t) { return WithoutLine(t, "lane,BillingPoint4"); },
         "park/layout: needs 4 lanes, has 3"},
        {"five lanes", [](auto& t) { return t + "lane,BillingPoint5,,10,-70,0,200,8,2,8,0,1\n"; },
         "park/layout: needs 4 lanes, has 5"},
        {"no arrival point", [](auto& t) { return WithoutLine(t, "arrival,"); },
         "park/layout: needs exactly one arrival point, has 0"},
        {"no sightseeing point",
         [](auto& t) {
             std::string text = t;
             // Every tag has to go, since a single one left would satisfy the layout. The ten
             // characters of ",ZooPoint," become two commas, so the tag field is empty and the
             // columns after it keep their places.
             for (auto at = text.find(",ZooPoint,"); at != std::string::npos; at = text.find(",ZooPoint,")) {
                 text.replace(at, 10, ",,");
             }
             return text;
         },
         "park/layout: no point tagged \"ZooPoint\""},
        {"no ground", [](auto& t) { return WithoutLine(t, "ground,"); },
         "park/layout: needs exactly one ground, has 0"},
        {"bad number",
         [](auto& t) { return Replaced(t, "BillingPoint1,,10,-230", "BillingPoint1,,10,-23O"); },
         "park/layout row 12: \"-23O\" is no number (column x)"},
        {"missing position",
         [](auto& t) { return Replaced(t, "BillingPoint1,,10,-230", "BillingPoint1,,10,"); },
         "park/layout row 12: \"\" is no number (column x)"},
        {"unknown kind", [](auto& t) { return Replaced(t, "busstop,", "bustop,"); },
         "park/layout row 11: unknown kind \"bustop\""},
        {"lane without a counter",
         [](auto& t) {
             // Empties the three size fields but keeps their commas, so the queue direction stays
             // in its own columns and the missing size is the fault that gets reported.
             return Replaced(t, "BillingPoint2,,10,-190,0,200,8,2,8", "BillingPoint2,,10,-190,0,200,,,");
         },
         "park/layout row 13: \"BillingPoint2\" needs a size above 0 in x and z"},
        {"lane without a queue direction",
         [](auto& t) {
             // The search text runs over the line break into BillingPoint3, which ties the edit to
             // the row of BillingPoint2 even if other lanes end in the same numbers.
             return Replaced(t, "8,2,8,0,1\nlane,BillingPoint3", "8,2,8,0,0\nlane,BillingPoint3");
         },
         "park/layout row 13: lane \"BillingPoint2\" has no queue direction"},
        {"missing column", [](auto& t) { return Replaced(t, "queuex,queuez", "queuex,queue_z"); },
         "park/layout: no column \"queuez\""},
    };
    for (const BrokenLayout& c : cases) {
        // Reaching ADD_FAILURE means Parse accepted a broken text. That failure is not fatal, so
        // the remaining cases still run. An exception of another type is not caught here and ends
        // the whole test.
        try {
            ParkLayout::Parse(c.edit(layoutText), *zoo, "park/layout");
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const ParkLayoutError& error) {
            EXPECT_EQ(std::string(error.what()), c.message) << c.what;
        }
    }
}

TEST_F(ShippedPark, MissingResourceIsAnError) {
    try {
        ParkLayout::Load(*zoo, "park/nothing");
        ADD_FAILURE() << "loaded a layout that does not exist";
    } catch (const ParkLayoutError& error) {
        EXPECT_EQ(std::string(error.what()), "park/nothing: no such resource");
    }
}

TEST_F(ShippedPark, HoldsWhatTheParkNeedsWhereTheCameraSeesIt) {
    const ParkLayout layout = ParkLayout::Load(*zoo);
    const auto lanes = layout.OfKind(ParkPieceKind::Lane);
    ASSERT_EQ(lanes.size(), 4u);
    for (const ParkPiece* lane : lanes) {
        EXPECT_EQ(lane->layer, 10) << lane->name;
        EXPECT_EQ(lane->queueDirection, (Vector3{0.f, 0.f, 1.f})) << "queues run along +z";
    }
    // The names are compared as a list in the order OfKind returns them, so a missing, extra or
    // reordered enclosure fails.
    std::vector<std::string> enclosures;
    for (const ParkPiece* pen : layout.OfKind(ParkPieceKind::Enclosure)) {
        enclosures.push_back(pen->name);
        EXPECT_EQ(pen->layer, 9);
    }
    EXPECT_EQ(enclosures, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8"}));
    std::vector<std::string> shops;
    for (const ParkPiece* shop : layout.OfKind(ParkPieceKind::Shop)) {
        shops.push_back(shop->name);
        EXPECT_EQ(shop->layer, 16);
    }
    EXPECT_EQ(shops, (std::vector<std::string>{"food", "cafe", "souvenir"}));
    ASSERT_EQ(layout.OfKind(ParkPieceKind::BusStop).size(), 1u);
    EXPECT_EQ(layout.OfKind(ParkPieceKind::BusStop).front()->layer, 11);
    ASSERT_EQ(layout.OfKind(ParkPieceKind::Bus).size(), 1u);
    EXPECT_EQ(layout.OfKind(ParkPieceKind::Bus).front()->position, (Vector3{-800.f, 0.f, 550.f}));
    EXPECT_FALSE(layout.ZooPoints().empty());

    // The camera pans over x -500..150 and z -350..500: the park lies inside, the parked bus outside.
    for (const ParkPiece& piece : layout.pieces()) {
        // The parked bus at x -800 and z 550 lies beyond both ranges on purpose. Every other piece
        // has to fit with its whole box, not just with its centre.
        if (piece.kind == ParkPieceKind::Bus) continue;
        const platform::NavBox box = piece.Box();
        EXPECT_GE(box.Min().x, -500.f) << piece.name;
        EXPECT_LE(box.Max().x, 150.f) << piece.name;
        EXPECT_GE(box.Min().z, -350.f) << piece.name;
        EXPECT_LE(box.Max().z, 500.f) << piece.name;
    }
}

TEST_F(ShippedPark, SceneObjectsCarryNamesTagsLayersAndBoxes) {
    const ParkLayout layout = ParkLayout::Load(*zoo);
    platform::Engine engine;
    platform::GameObject& park = engine.CreateGameObject("Park");
    park.transform().localPosition = {5.f, 0.f, 5.f};  // the parent's place must not move the park
    layout.BuildScene(park.transform());

    // Every piece becomes one child, points included, although a point gets no collider.
    EXPECT_EQ(park.transform().childCount(), static_cast<int>(layout.pieces().size()));
    platform::GameObject* pen = engine.Find("3");
    ASSERT_NE(pen, nullptr);
    EXPECT_EQ(pen->layer, 9);
    ASSERT_NE(pen->GetComponent<BoxCollider>(), nullptr);
    const BoxCollider::Bounds bounds = pen->GetComponent<BoxCollider>()->bounds();
    EXPECT_EQ(bounds.min.x, -370.f);
    EXPECT_EQ(bounds.max.z, 25.f);

    platform::GameObject* lane = engine.Find("BillingPoint2");
    ASSERT_NE(lane, nullptr);
    EXPECT_EQ(lane->layer, 10);
    // This is the world position from the layout. Under a parent at (5, 0, 5) the lane's local
    // position has to come out as (-195, 0, 195).
    EXPECT_EQ(lane->transform().position(), (Vector3{-190.f, 0.f, 200.f}));
    ASSERT_NE(lane->GetComponent<TriggerVolume>(), nullptr);
    EXPECT_EQ(lane->GetComponent<TriggerVolume>()->size, (Vector3{8.f, 2.f, 8.f}));

    EXPECT_EQ(engine.FindGameObjectsWithTag("ZooPoint").size(), layout.ZooPoints().size());
    ASSERT_NE(engine.Find("ReturnPoint"), nullptr);
    EXPECT_EQ(engine.Find("cafe")->layer, 16);
    EXPECT_EQ(engine.Find("BusStop")->layer, 11);
    EXPECT_EQ(engine.Find("ArrivalPoint")->GetComponent<BoxCollider>(), nullptr) << "a point has no box";
}

TEST_F(ShippedPark, EveryLaneQueueAndPointIsReachableAroundTheEnclosures) {
    const ParkLayout layout = ParkLayout::Load(*zoo);
    const std::vector<platform::NavBox> blocked = layout.BlockedBoxes();
    const auto surface = layout.BuildSurface();
    const Vector3 arrival = layout.Arrival().position;

    // The assertion returns from the lambda alone, so one failed walk does not keep the others
    // from being tried. A path that was found must also be complete and stay out of the blocked
    // boxes.
    auto expectWalk = [&](Vector3 from, Vector3 to, const std::string& what) {
        platform::NavMeshPath path;
        ASSERT_TRUE(surface->FindPath(from, to, path)) << what;
        EXPECT_TRUE(path.complete) << what;
        navtest::ExpectPathAvoids(path, blocked);
    };
    for (const ParkPiece* lane : layout.OfKind(ParkPieceKind::Lane)) {
        for (int place = 0; place < 5; ++place) {
            // Five places 10 units apart reach from the counter to 40 units behind it:
            // BillingPoint2 at z 200 has them at z 200, 210, 220, 230 and 240. `place` counts from
            // 0, the text in the message from 1.
            expectWalk(arrival, lane->position + lane->queueDirection * (10.f * place),
                       lane->name + " place " + std::to_string(place + 1));
        }
        for (const ParkPiece* point : layout.ZooPoints())
            expectWalk(lane->position, point->position, point->name);
        // The exit is tried from the fifth place, 4 * 10 = 40 units from the counter, because a
        // visitor may walk out from there without having been served.
        expectWalk(lane->position + lane->queueDirection * 40.f, layout.ReturnPoint().position, "exit");
    }
}

}  // namespace

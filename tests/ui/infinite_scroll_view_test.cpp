/*
 * Exercises the list and grid scroll views on a 300 x 500 viewport: which rows are made and
 * reused, where they stand, and how scrolling, dragging and removal move them. The rigs put the
 * data component beside the recycling view on one object. Tests feed entries through the
 * component, scroll or drag the view, and read back the visible rows. Snaps and glides advance
 * with engine frames, so those tests must run the engine before checking the resting position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ui/InfiniteGridScrollView.h"
#include "ui/InfiniteScrollView.h"
#include "ui/ScrollViewRig.h"

namespace {

using scrolltest::NumberRow;
using scrolltest::ScrollItemData;
using Velkor::UI::ScrollView::InfiniteGridScrollView;
using Velkor::UI::ScrollView::InfiniteScrollView;

// The base rig is built first, so the recycling view and its template are in place when the list
// component is added.
struct ListRig : scrolltest::ScrollViewRig<platform::RecyclingListView> {
    InfiniteScrollView& list = object.AddComponent<InfiniteScrollView>();

    void Fill(int count) {
        list.Init(0);
        for (const auto& number : Numbers(count)) list.AddItemData(number, false);
    }
};

// The template row is made 235 tall to match the line height that the test passes to Init.
struct GridRig : scrolltest::ScrollViewRig<platform::RecyclingGridView> {
    InfiniteGridScrollView& grid = object.AddComponent<InfiniteGridScrollView>();
    GridRig() : ScrollViewRig(235.f) {}
};

TEST(InfiniteScrollView, ScrollingALongListReusesTheRowsThatFitWithoutASecondInit) {
    ListRig rig;
    rig.Fill(1000);
    // 500 units of view over 100-unit rows: lines 0 to 5 touch the view, plus one line of margin.
    EXPECT_EQ(rig.view.rowsMade(), 7);
    EXPECT_EQ(rig.Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    // 37 does not divide 100, so the steps stop at many different offsets within a row, including
    // those with a row half in at both ends.
    for (float at = 0.f; at <= rig.view.maxScroll(); at += 37.f) rig.view.ScrollTo(at);
    // The steps do not land on the end: the list can scroll to 1000 x 100 - 500 = 99500, and the
    // last step stops at 99493.
    rig.view.ScrollTo(rig.view.maxScroll());
    EXPECT_LE(rig.view.rowsMade(), 8) << "a row more than fits, at most, while a line is half in";
    // Rows 995 to 999 fill the 500 units, row 994 ends exactly at the top edge, and nothing
    // follows 999, so six rows show instead of seven.
    EXPECT_EQ(rig.Shown(), (std::vector<int>{994, 995, 996, 997, 998, 999}));
    std::vector<NumberRow*> rows;
    rig.object.GetComponentsInChildren(rows, true);
    for (NumberRow* row : rows) {
        // The template is a child of the view as well, but not one of the reused rows, so its
        // count is not checked.
        if (&row->gameObject() == &rig.row) continue;
        EXPECT_EQ(row->inits, 1) << "a reused row keeps its set-up";
    }
    EXPECT_EQ(rig.RowShowing(997).label->text, "997");
}

TEST(InfiniteScrollView, RowsAndTheirWidgetsStandWhereTheScrollPutsThem) {
    ListRig rig;
    rig.Fill(20);
    rig.view.ScrollTo(250.f);
    const NumberRow& third = rig.RowShowing(3);
    // Viewport top 200, plus three rows of 100, less the scroll of 250, puts the row at 250.
    // Positions are absolute, so the label must move along with its row and keep its offset of 10.
    EXPECT_FLOAT_EQ(ListRig::Top(third), 200.f + 300.f - 250.f);
    EXPECT_FLOAT_EQ(third.label->gameObject().GetComponent<platform::RectArea>()->rect.y, 250.f + 10.f);
    EXPECT_FLOAT_EQ(third.label->gameObject().GetComponent<platform::RectArea>()->rect.x, 110.f);
}

TEST(InfiniteScrollView, AnEmptyListShowsNoRowsAndAnEmptyEntryLeavesAGap) {
    ListRig rig;
    rig.Fill(0);
    EXPECT_TRUE(rig.Shown().empty());
    EXPECT_EQ(rig.list.MaxIndex(), 0);
    rig.list.AddItemData(std::make_shared<int>(7), false);
    // An entry without data still takes up index 1 but gets no row, so 9 stands at 200 + 2 x 100 =
    // 400 rather than moving up.
    rig.list.AddItemData(ScrollItemData{}, false);
    rig.list.AddItemData(std::make_shared<int>(9), false);
    EXPECT_EQ(rig.Shown(), (std::vector<int>{7, 9}));
    EXPECT_EQ(rig.view.RowAt(1), nullptr);
    EXPECT_FLOAT_EQ(ListRig::Top(rig.RowShowing(9)), 400.f) << "the last entry keeps its own index's place";
}

TEST(InfiniteScrollView, RemovingAnAbsentEntryChangesNothingAndAPresentOneMovesTheRestUp) {
    ListRig rig;
    rig.list.Init(0);
    // Kept for the whole test because removal needs the very objects that were added.
    const auto numbers = ListRig::Numbers(12);
    for (const auto& number : numbers) rig.list.AddItemData(number, false);
    rig.view.ScrollTo(300.f);
    rig.list.RemoveItemData(std::make_shared<int>(5), false);  // equal in value, but another object
    EXPECT_EQ(rig.list.MaxIndex(), 12);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 300.f);
    EXPECT_EQ(rig.RowShowing(5).shown, 5);
    rig.list.RemoveItemData(numbers[5], false);
    EXPECT_EQ(rig.list.MaxIndex(), 11);
    // With entry 5 gone, number 6 moves to index 5. The row already on display there has to be
    // given its new entry.
    EXPECT_EQ(rig.view.RowAt(5)->GetComponent<NumberRow>()->shown, 6) << "the shown rows are filled again";
    rig.list.RemoveItemData(numbers[0], true);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 0.f) << "reset moves the list back to its start";
}

TEST(InfiniteScrollView, MoveToIndexTakesOnlyRowsThatExistAndANegativeCountIsNone) {
    ListRig rig;
    rig.list.Init(-1);
    EXPECT_EQ(rig.list.MaxIndex(), 0);
    EXPECT_TRUE(rig.Shown().empty());
    for (const auto& number : ListRig::Numbers(30)) rig.list.AddItemData(number, false);
    struct Case {
        int index;
        float position;
    };
    // The cases run in order on one list, so a refused index is expected to keep the position
    // before it: 30 and -1 both stay at the 400 reached by index 4. Index 29 would be 2900 but
    // stops at 30 x 100 - 500 = 2500.
    for (const Case& c : {Case{4, 400.f}, Case{30, 400.f}, Case{-1, 400.f}, Case{29, 2500.f}, Case{0, 0.f}}) {
        SCOPED_TRACE(c.index);
        rig.list.MoveToIndex(c.index);
        EXPECT_FLOAT_EQ(rig.view.scrollPosition(), c.position);
    }
    rig.list.MoveToIndex(27);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 2500.f) << "the last rows cannot come further up than the end";
}

TEST(InfiniteScrollView, AReleasedDragSnapsToTheNearestRowAndSaysWhichOne) {
    ListRig rig;
    rig.Fill(30);
    std::vector<int> targets;
    int finished = -1;
    // The row can be null here, which is recorded as -1 so that an unexpected call still shows up
    // in the targets.
    rig.list.SnapTargetChangedEventHandler = [&](platform::RecyclingScrollView&, platform::GameObject* row) {
        targets.push_back(row != nullptr ? row->GetComponent<NumberRow>()->shown : -1);
    };
    rig.list.SnapTargetFinishedEventHandler = [&](platform::RecyclingScrollView&, platform::GameObject* row) {
        finished = row->GetComponent<NumberRow>()->shown;
    };
    // The drags add up to 160. After the first, at 40, row 0 is still nearest and no change is
    // reported; the second makes row 2 nearest, and the release then settles at 200.
    rig.view.Drag(40.f);
    rig.view.Drag(120.f);
    rig.view.EndDrag(0.f);
    EXPECT_EQ(finished, -1) << "the snap takes a few frames";
    rig.engine.Run(1.0);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 200.f);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(targets, (std::vector<int>{2})) << "40 is still nearest row 0; 160 is nearest row 2";
    EXPECT_EQ(rig.list.CurIndex(), 2);
}

TEST(InfiniteScrollView, AFlingGlidesOnAndComesToRestOnARow) {
    ListRig rig;
    rig.Fill(200);
    rig.view.Drag(10.f);
    rig.view.EndDrag(3000.f);
    rig.engine.Step();
    EXPECT_TRUE(rig.view.moving());
    rig.engine.Run(5.0);
    EXPECT_FALSE(rig.view.moving());
    // The formula gives about 1498 units, so 1000 is a loose lower bound that does not depend on
    // the exact frame steps.
    EXPECT_GT(rig.view.scrollPosition(), 1000.f) << "about 3000 / ln(1 / 0.135) units of glide";
    EXPECT_FLOAT_EQ(std::fmod(rig.view.scrollPosition(), 100.f), 0.f);
    // A speed far beyond the length of the list, to show that the glide stops at 0 and never rests
    // at a negative position.
    rig.view.EndDrag(-1e9f);
    rig.engine.Run(2.0);
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 0.f) << "a glide stops at the start";
}

TEST(InfiniteGridScrollView, CellsFillThreeAcrossBetweenTheMarginsAndKeepTheScrollPosition) {
    GridRig rig;
    rig.grid.Init(235, 3);
    EXPECT_TRUE(rig.Shown().empty()) << "the first ten rows have no data yet";
    const auto numbers = GridRig::Numbers(30);
    for (const auto& number : numbers) rig.grid.AddItemData(number);
    // (300 - 2 x 10) / 3 across: columns at 110, 203.3 and 296.7; lines every 235.
    EXPECT_FLOAT_EQ(rig.RowShowing(4).gameObject().GetComponent<platform::RectArea>()->rect.x, 100.f + 10.f + 280.f / 3.f);
    EXPECT_FLOAT_EQ(GridRig::Top(rig.RowShowing(4)), 200.f + 235.f);
    // 470 is two lines of 235, which puts index 6 first in the top line. Once numbers[0] is
    // removed, index 6 must show 7.
    rig.view.ScrollTo(470.f);
    rig.grid.AddItemData(std::make_shared<int>(30));
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 470.f);
    rig.grid.RemoveItemData(numbers[0]);
    EXPECT_EQ(rig.view.RowAt(6)->GetComponent<NumberRow>()->shown, 7) << "no row keeps a removed neighbour's entry";
    rig.grid.ClearItemData();
    EXPECT_TRUE(rig.Shown().empty());
    EXPECT_FLOAT_EQ(rig.view.scrollPosition(), 0.f);
}

// The object has no grid view, so _listview stays null and each call must still work on the data
// alone. The single entry left is the one added after the clear.
TEST(InfiniteGridScrollView, WithoutItsGridViewOnlyTheListChanges) {
    platform::Engine engine;
    auto& grid = engine.CreateGameObject("grid").AddComponent<InfiniteGridScrollView>();
    grid.Init(235, 3);
    grid.AddItemData(std::make_shared<int>(1));
    grid.ClearItemData();
    grid.AddItemData(std::make_shared<int>(2));
    EXPECT_EQ(grid._itemData.size(), 1u);
    EXPECT_EQ(grid._listview, nullptr);
}

}  // namespace

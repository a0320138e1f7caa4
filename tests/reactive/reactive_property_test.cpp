/*
 * Checks what subscribers of a ReactiveProperty hear: the value held at the moment of subscribing,
 * then each change. Assigning an equal value is silent unless the notice is forced. SkipFirst and
 * TakeFirst narrow the stream, and since the current value counts as the first one, they behave
 * differently here than on a plain Subject. The later tests cover lifetimes: callbacks with state,
 * moving a property, and handles or streams that outlive it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/ReactiveProperty.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The callback writes through a reference, so the vector has to be declared before the handle and
// live longer.
auto Into(std::vector<int>& heard) {
    return [&heard](int value) { heard.push_back(value); };
}

TEST(ReactiveProperty, SubscribingHearsTheCurrentValueAtOnceThenEachChange) {
    platform::ReactiveProperty<int> gold(500);
    std::vector<int> heard;
    platform::Disposable handle = gold.Subscribe(Into(heard));
    EXPECT_THAT(heard, ElementsAre(500));
    gold.SetValue(510);
    EXPECT_THAT(heard, ElementsAre(500, 510));
    EXPECT_EQ(gold.Value(), 510);
}

TEST(ReactiveProperty, NotifiesOnChangeOrWhenForced) {
    // One row of the table: what is assigned to a property holding 3, in which way, and whether a
    // notice is due.
    struct Assignment {
        const char* name;
        int newValue;
        bool forced;
        bool notifies;
    };
    const Assignment assignments[] = {
        {"same value", 3, false, false},
        {"new value", 4, false, true},
        {"forced same value", 3, true, true},
        {"forced new value", 4, true, true},
    };
    for (const Assignment& assignment : assignments) {
        SCOPED_TRACE(assignment.name);
        // A new property for each row, so that every row really starts from 3.
        platform::ReactiveProperty<int> level(3);
        std::vector<int> heard;
        // Leaving out the current value means that anything heard comes from the assignment alone.
        platform::Disposable handle = level.SkipFirst().Subscribe(Into(heard));

        if (assignment.forced) {
            level.SetValueAndForceNotify(assignment.newValue);
        } else {
            level.SetValue(assignment.newValue);
        }
        EXPECT_EQ(level.Value(), assignment.newValue);
        if (assignment.notifies) {
            EXPECT_THAT(heard, ElementsAre(assignment.newValue));
        } else {
            // Assigning 3 to 3 without force is the one silent case.
            EXPECT_THAT(heard, IsEmpty());
        }
    }
}

TEST(ReactiveProperty, SkipFirstLeavesOutOnlyTheValueHeldWhenSubscribing) {
    platform::ReactiveProperty<int> diamond(7);
    std::vector<int> heard;
    platform::Disposable handle = diamond.SkipFirst().Subscribe(Into(heard));
    diamond.SetValue(8);
    diamond.SetValue(9);
    EXPECT_THAT(heard, ElementsAre(8, 9));
}

TEST(ReactiveProperty, TakeFirstHearsTheCurrentValueAndEndsAtOnce) {
    platform::ReactiveProperty<int> level(1);
    std::vector<int> heard;
    // The callback will own this object alone, so the weak pointer shows whether the callback
    // still exists.
    auto captured = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = captured;
    platform::Disposable handle =
        level.TakeFirst().Subscribe([&heard, token = std::move(captured)](int value) { heard.push_back(value); });
    // The current value arrives during Subscribe and uses up the single notice, so the callback is
    // already destroyed when the handle is returned.
    EXPECT_TRUE(watch.expired());
    level.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST(ReactiveProperty, SkipFirstThenTakeFirstHearsOnlyTheNextChange) {
    platform::ReactiveProperty<bool> loggedIn(false);
    std::vector<int> heard;
    // The skip takes away the false held at the start, and the one notice that is left is the
    // change to true. The later change back to false finds the subscription ended.
    platform::Disposable handle = loggedIn.SkipFirst().TakeFirst().Subscribe(
        [&heard](bool value) { heard.push_back(value ? 1 : 0); });
    loggedIn.SetValueAndForceNotify(true);
    loggedIn.SetValue(false);
    EXPECT_THAT(heard, ElementsAre(1));
}

TEST(ReactiveProperty, ACallbackWithStateOfItsOwnSeesTheFirstValueAndLaterOnesAlike) {
    platform::ReactiveProperty<int> count(0);
    std::vector<int> calls;
    // The counter lives inside the callback. If the first value went to one copy and later ones to
    // another, the calls would give 1, 1, 2 instead of 1, 2, 3.
    platform::Disposable handle = count.Subscribe([&calls, seen = 0](int) mutable { calls.push_back(++seen); });
    count.SetValue(1);
    count.SetValue(2);
    EXPECT_THAT(calls, ElementsAre(1, 2, 3));
}

TEST(ReactiveProperty, ReplacingByMoveLeavesTheOldSubscribersWithTheOldObject) {
    platform::ReactiveProperty<int> field(1);
    std::vector<int> heard;
    platform::Disposable handle = field.SkipFirst().Subscribe(Into(heard));

    // Moving takes the subscribers along, so the existing handle now hears what is set on the new
    // object.
    platform::ReactiveProperty<int> carried = std::move(field);
    carried.SetValue(2);
    EXPECT_THAT(heard, ElementsAre(2)) << "subscribers move with the value";
    // The moved-from property holds a default value, 0 for an int, not its former 1.
    EXPECT_EQ(field.Value(), 0);  // NOLINT(bugprone-use-after-move): a moved-from property is a fresh one

    // Assigning a new property over this one replaces its subscribers too. The old listener is cut
    // off, so the 6 set next is not heard.
    carried = platform::ReactiveProperty<int>(5);
    carried.SetValue(6);
    EXPECT_THAT(heard, ElementsAre(2));
}

TEST(ReactiveProperty, StreamAndHandlesOutlivingThePropertyAreHarmless) {
    std::vector<int> heard;
    auto property = std::make_unique<platform::ReactiveProperty<int>>(1);
    platform::Disposable handle = property->SkipFirst().Subscribe(Into(heard));
    // The stream is a separate object that may be kept after the property is gone.
    const platform::Observable<int> stream = property->AsObservable();
    property.reset();

    // Subscribing to a stream whose property no longer exists calls nothing, not even with the
    // last value 1, and the handle it returns can be destroyed as usual.
    platform::Disposable late = stream.Subscribe(Into(heard));
    handle.Dispose();
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace

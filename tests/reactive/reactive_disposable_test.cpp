/*
 * Checks that a subscription ends exactly once, whichever way it ends. A Disposable runs its end
 * action when disposed, destroyed or assigned over, and a DisposeBag does this for the handles it
 * has taken over. Most tests count the end actions or note their order; the last one connects a
 * bag to a Subject to show that the notices stop along with the owner.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/reactive/DisposeBag.h"
#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"

namespace {

using ::testing::ElementsAre;

// The handle keeps a reference to the counter, so the counter has to be declared before the handle
// and outlive it.
platform::Disposable Counting(int& ends) {
    return platform::Disposable([&ends] { ++ends; });
}

TEST(ReactiveDisposable, EndsOnceWhetherDisposedOftenOrDestroyed) {
    int ends = 0;
    {
        platform::Disposable handle = Counting(ends);
        handle.Dispose();
        handle.Dispose();
    }
    // Two calls to Dispose and the destructor together make a single end.
    EXPECT_EQ(ends, 1);

    {
        platform::Disposable dropped = Counting(ends);
    }
    EXPECT_EQ(ends, 2);

    // A handle that never held a subscription can be disposed of without effect.
    platform::Disposable empty;
    empty.Dispose();
}

TEST(ReactiveDisposable, MovingHandsOverTheSubscriptionAndAssigningEndsTheOldOne) {
    int firstEnds = 0;
    int secondEnds = 0;
    platform::Disposable first = Counting(firstEnds);
    platform::Disposable moved = std::move(first);
    first.Dispose();  // NOLINT(bugprone-use-after-move): a moved-from handle owns nothing
    EXPECT_EQ(firstEnds, 0);

    // Assigning ends the subscription the handle held until now, so the first counter goes to 1
    // here while the new subscription is still open.
    moved = Counting(secondEnds);
    EXPECT_EQ(firstEnds, 1);
    EXPECT_EQ(secondEnds, 0);
    moved.Dispose();
    EXPECT_EQ(secondEnds, 1);
}

TEST(ReactiveDisposable, DisposingFromInsideItsOwnEndIsHarmless) {
    int ends = 0;
    platform::Disposable handle;
    // The action refers to the handle it is stored in, which is why the handle is declared first
    // and filled afterwards. Without a mark set before the action runs, Dispose would call itself
    // without end.
    handle = platform::Disposable([&] {
        ++ends;
        handle.Dispose();
    });
    handle.Dispose();
    EXPECT_EQ(ends, 1);
}

TEST(ReactiveDisposeBag, EndsEverySubscriptionInTheOrderAddedOnDisposeOrDestruction) {
    for (const bool byDestruction : {false, true}) {
        SCOPED_TRACE(byDestruction ? "ended by destruction" : "ended by Dispose");
        std::vector<std::string> ended;
        {
            platform::DisposeBag bag;
            for (const char* name : {"a", "b", "c"}) {
                // The name is a pointer to a string literal, so copying the pointer is enough; the
                // literal outlives the loop.
                bag.Add(platform::Disposable([&ended, name] { ended.emplace_back(name); }));
            }
            EXPECT_TRUE(ended.empty());
            if (!byDestruction) {
                bag.Dispose();
                EXPECT_TRUE(bag.IsDisposed());
            }
        }
        // Checked after the scope has closed, so in the round with Dispose it also shows that the
        // destructor ends nothing a second time.
        EXPECT_THAT(ended, ElementsAre("a", "b", "c"));
    }
}

TEST(ReactiveDisposeBag, AddingToADisposedBagEndsAtOnce) {
    int ends = 0;
    platform::DisposeBag bag;
    bag.Dispose();
    // The bag is no longer able to end anything later, so a late subscription ends right away
    // instead of leaking.
    bag.Add(Counting(ends));
    EXPECT_EQ(ends, 1);
}

TEST(ReactiveDisposeBag, ASubscriptionAddedWhileTheBagEndsAlsoEnds) {
    int lateEnds = 0;
    platform::DisposeBag bag;
    // The action adds to the bag while the bag is disposing. That handle must not be left open
    // merely because it came after disposal began.
    bag.Add(platform::Disposable([&] { bag.Add(Counting(lateEnds)); }));
    bag.Dispose();
    EXPECT_EQ(lateEnds, 1);
}

TEST(ReactiveDisposeBag, OwnerGoneMeansNoMoreNotices) {
    platform::Subject<int> clicks;
    std::vector<int> heard;
    {
        platform::DisposeBag ownerBag;
        ownerBag.Add(clicks.Subscribe([&heard](int value) { heard.push_back(value); }));
        // Heard, because the bag still exists; the 2 sent after the closing brace is not.
        clicks.OnNext(1);
    }
    clicks.OnNext(2);
    EXPECT_THAT(heard, ElementsAre(1));
}

}  // namespace

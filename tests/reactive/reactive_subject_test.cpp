/*
 * Checks how a Subject passes notices to its subscribers: in the order they subscribed, with
 * nothing remembered for those who come later. Several tests change the list of subscribers, or
 * destroy the Subject, from inside a callback, which is where a delivery loop breaks most easily.
 * The last tests cover SkipFirst and TakeFirst, including when a callback is released. Handles are
 * kept in named variables, because dropping one ends its subscription.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/reactive/Disposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"

namespace {

using ::testing::ElementsAre;

// Records who heard which value, in the order heard.
struct Hearing {
    std::vector<std::string> log;
    // The returned callback points back to this object and copies the name, so the Hearing must
    // stay where it is for as long as the subscription lasts.
    auto As(std::string who) {
        return [this, who](int value) { log.push_back(who + std::to_string(value)); };
    }
};

TEST(ReactiveSubject, OnlyLaterNoticesReachSubscribersInSubscriptionOrder) {
    platform::Subject<int> stream;
    // No one is subscribed yet, so this 0 is lost; a Subject does not repeat past values.
    stream.OnNext(0);
    Hearing hearing;
    platform::Disposable a = stream.Subscribe(hearing.As("a"));
    platform::Disposable b = stream.Subscribe(hearing.As("b"));
    stream.OnNext(1);
    EXPECT_THAT(hearing.log, ElementsAre("a1", "b1"));
}

TEST(ReactiveSubject, DisposedOrDroppedSubscriptionHearsNothingMore) {
    platform::Subject<int> stream;
    Hearing hearing;
    platform::Disposable kept = stream.Subscribe(hearing.As("kept"));
    platform::Disposable ended = stream.Subscribe(hearing.As("ended"));
    { platform::Disposable dropped = stream.Subscribe(hearing.As("dropped")); }
    ended.Dispose();
    ended.Dispose();
    stream.OnNext(1);
    EXPECT_THAT(hearing.log, ElementsAre("kept1"));
}

TEST(ReactiveSubject, UnsubscribingDuringANoticeSkipsThoseNotYetCalled) {
    platform::Subject<int> stream;
    Hearing hearing;
    // Declared before the first subscription because that callback ends it, and filled only
    // afterwards so that it comes second in the order.
    platform::Disposable second;
    platform::Disposable first = stream.Subscribe([&](int value) {
        hearing.As("first")(value);
        // The callback ends its own subscription while it is running, and the delivery must still
        // go on to the third subscriber.
        first.Dispose();
        second.Dispose();
    });
    second = stream.Subscribe(hearing.As("second"));
    platform::Disposable third = stream.Subscribe(hearing.As("third"));

    stream.OnNext(1);
    stream.OnNext(2);
    // The second subscriber was due to hear 1 but had been ended by then, so it is missing from
    // the log altogether.
    EXPECT_THAT(hearing.log, ElementsAre("first1", "third1", "third2"));
}

TEST(ReactiveSubject, SubscribingDuringANoticeHearsOnlyTheNextOne) {
    platform::Subject<int> stream;
    Hearing hearing;
    std::optional<platform::Disposable> late;
    platform::Disposable first = stream.Subscribe([&](int value) {
        // Subscribes only on the first notice. The delivery of 1 is already under way and does not
        // reach the newcomer, which first hears 2.
        if (!late) late = stream.Subscribe(hearing.As("late"));
        hearing.As("first")(value);
    });
    stream.OnNext(1);
    stream.OnNext(2);
    EXPECT_THAT(hearing.log, ElementsAre("first1", "first2", "late2"));
}

TEST(ReactiveSubject, OutlivingOrBeingDestroyedByASubscriberIsSafe) {
    auto owned = std::make_unique<platform::Subject<platform::Unit>>();
    int heardAfterDestruction = 0;
    // The callback destroys the Subject in the middle of its own OnNext call.
    platform::Disposable destroyer = owned->Subscribe([&](platform::Unit) { owned.reset(); });
    platform::Disposable next = owned->Subscribe([&](platform::Unit) { ++heardAfterDestruction; });

    owned->OnNext(platform::Unit{});
    EXPECT_EQ(owned, nullptr);
    // The delivery that was under way is completed: the second subscriber still hears the notice
    // after the Subject has gone.
    EXPECT_EQ(heardAfterDestruction, 1);
    // Both handles now refer to a Subject that no longer exists, and disposing of them must do
    // nothing.
    destroyer.Dispose();
    next.Dispose();
}

TEST(ReactiveSubject, SkipFirstPassesEverythingButTheFirstNotice) {
    platform::Subject<int> stream;
    Hearing hearing;
    // A Subject holds no current value, so what is skipped is the first notice sent after
    // subscribing, here the 1.
    platform::Disposable handle = stream.SkipFirst().Subscribe(hearing.As("s"));
    for (int value : {1, 2, 3}) stream.OnNext(value);
    EXPECT_THAT(hearing.log, ElementsAre("s2", "s3"));
}

TEST(ReactiveSubject, TakeFirstHearsOneNoticeAndThenLetsGoOfItsCallback) {
    platform::Subject<int> stream;
    Hearing hearing;
    // Owned by the callback alone after the move below, so it disappears exactly when the callback
    // does.
    auto captured = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = captured;
    platform::Disposable handle =
        stream.TakeFirst().Subscribe([&hearing, token = std::move(captured)](int value) {
            hearing.As("t")(value);
        });
    stream.OnNext(1);
    EXPECT_TRUE(watch.expired()) << "the subscription should end by itself, not merely stop calling";
    stream.OnNext(2);
    EXPECT_THAT(hearing.log, ElementsAre("t1"));
    // The subscription has already ended by itself; disposing of its handle afterwards must be
    // without effect.
    handle.Dispose();
}

TEST(ReactiveSubject, TakeFirstDisposedBeforeAnyNoticeHearsNothing) {
    platform::Subject<int> stream;
    Hearing hearing;
    platform::Disposable handle = stream.TakeFirst().Subscribe(hearing.As("t"));
    // Ended before its one notice came, so the waiting subscription must not fire on the next
    // value.
    handle.Dispose();
    stream.OnNext(1);
    EXPECT_TRUE(hearing.log.empty());
}

}  // namespace

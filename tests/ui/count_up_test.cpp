#include <gtest/gtest.h>

#include "ui/CountUp.h"

namespace {

TEST(CountUp, ARiseCountsUpWithoutOvershootingAndEndsOnTheValue) {
    CountUp gold;
    gold.Set(500.0, 10.0);
    EXPECT_EQ(gold.Shown(10.0), 500.0) << "the first value is shown at once";
    gold.Set(1500.0, 11.0);
    EXPECT_EQ(gold.Shown(11.0), 500.0) << "a rise starts from the number on show";
    double last = 500.0;
    for (double t = 11.0; t < 11.0 + CountUp::kSeconds; t += 1.0 / 60.0) {
        const double shown = gold.Shown(t);
        EXPECT_GE(shown, last);
        EXPECT_LE(shown, 1500.0);
        last = shown;
    }
    EXPECT_GT(gold.Shown(11.0 + CountUp::kSeconds / 2), 1000.0) << "fast at first";
    EXPECT_EQ(gold.Shown(11.0 + CountUp::kSeconds), 1500.0);
    EXPECT_EQ(gold.Shown(100.0), 1500.0);
}

TEST(CountUp, AFallShowsAtOnceAndARiseDuringACountGoesOn) {
    CountUp gold;
    gold.Set(1000.0, 0.0);
    gold.Set(2000.0, 1.0);
    const double midway = gold.Shown(1.2);
    ASSERT_GT(midway, 1000.0);
    ASSERT_LT(midway, 2000.0);
    gold.Set(2100.0, 1.2);
    EXPECT_EQ(gold.Shown(1.2), midway) << "the count does not jump back";
    EXPECT_EQ(gold.Shown(1.2 + CountUp::kSeconds), 2100.0);

    gold.Set(1500.0, 1.25);
    EXPECT_EQ(gold.Shown(1.25), 1500.0) << "a price paid that takes the balance below the number on show shows at once";
    gold.Set(300.0, 5.0);
    EXPECT_EQ(gold.Shown(5.0), 300.0);
}

}  // namespace

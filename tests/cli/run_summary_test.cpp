#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "cli/HeadlessRun.h"
#include "platform/engine/Engine.h"
#include "player/DataManager.h"

namespace {

User& Player() { return Singleton<DataManager>::Instance().USER; }

// Whatever the park holds, the summary is one line of JSON that a script can read.
TEST(RunSummary, IsValidJsonWhateverTheNumbers) {
    const double kept = Player().gold.Value();
    platform::Engine engine;
    Options options;
    for (const double gold : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 1.7e308, 500.25}) {
        SCOPED_TRACE(gold);
        Player().gold.SetValue(gold);
        const std::string line = RunSummary(options, engine, std::numeric_limits<double>::quiet_NaN());
        const auto parsed = nlohmann::json::parse(line, nullptr, false);
        ASSERT_FALSE(parsed.is_discarded()) << line;
        if (std::isfinite(gold)) {
            EXPECT_EQ(parsed.at("gold").get<double>(), gold);
        } else {
            EXPECT_TRUE(parsed.at("gold").is_null()) << line;
        }
        EXPECT_TRUE(parsed.at("startupSeconds").is_null());
    }
    Player().gold.SetValue(kept);
}

}  // namespace

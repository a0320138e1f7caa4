/*
 * Turns the record of a simulated run into a report: a table of purchases, a chart of income and a
 * text summary. FindWalls compares the waits between neighbouring purchases, and its list goes to
 * the summary together with the same result, because each wall refers to a purchase by index. The
 * table and the chart need only the result, so the writers can run in any order. Nothing here
 * changes the result or keeps state between calls.
 */
#include "cli/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/charts/LineChart.h"

namespace {

// Purchases on the chart's markers: each animal bought and each lane opened.
bool Milestone(const PacingRow& row) {
    return row.level == 1 && (row.purchase.kind == Purchase::Kind::Animal || row.purchase.kind == Purchase::Kind::Lane);
}

// The text is cut to the buffer's 63 characters if it is longer, so huge values need Amount's
// short form.
std::string Fixed(double value, int digits) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", digits, value);
    return text;
}

// Gold reads as a whole number up to a billion, beyond that in powers of ten.
std::string Amount(double gold) {
    // Below 100 one decimal is kept: 42.5 stays 42.5, 1234.4 becomes 1234 and 2.5e9 becomes
    // 2.5e+09.
    if (std::abs(gold) < 1e9) return Fixed(gold, gold < 100 ? 1 : 0);
    char text[64];
    std::snprintf(text, sizeof text, "%.3g", gold);
    return text;
}

std::string Minutes(double minutes) {
    if (minutes < 60.0) return Fixed(minutes, 1) + " min";
    return Fixed(minutes / 60.0, 1) + " h";
}

const char* StrategyName(BalanceSettings::Strategy strategy) {
    switch (strategy) {
        case BalanceSettings::Strategy::Greedy:
            return "greedy";
        case BalanceSettings::Strategy::Cheapest:
            return "cheapest";
        case BalanceSettings::Strategy::Saver:
            return "saver";
    }
    // Reached only by a value outside the enumeration; without a default label a compiler can warn
    // when a new strategy is not handled above.
    return "";
}

}  // namespace

// Waits count minutes of play, so time away between sessions adds nothing. The time before the
// first purchase is not a wait here, and fewer than three purchases give no walls.
std::vector<PacingWall> FindWalls(const PacingResult& result, double factor, double minimumMinutes) {
    std::vector<PacingWall> walls;
    // Negative means no earlier wait is known, so the first positive wait can't be a wall.
    double previousWait = -1.0;
    for (std::size_t i = 1; i < result.purchases.size(); ++i) {
        const double wait = result.purchases[i].playedMinutes - result.purchases[i - 1].playedMinutes;
        if (wait <= 0.0) continue;  // bought together with the one before
        // With factor 3 and a minimum of 5, waits of 2, 7 and 20 give one wall: 7 is above 6, but
        // 20 is not above 21, since a wall becomes the measure for the next wait.
        if (previousWait > 0.0 && wait >= minimumMinutes && wait > factor * previousWait)
            walls.push_back({i, wait, previousWait});
        previousWait = wait;
    }
    return walls;
}

void WritePacingCsv(const PacingResult& result, const std::filesystem::path& file) {
    // Opening replaces an existing file but creates no folder, so the folder must be there
    // already.
    std::ofstream out(file);
    if (!out) throw std::runtime_error("cannot write " + file.string());
    out << "played_minutes,day,what,level,price,shown_gold_per_minute,earned_gold_per_minute\n";
    // Ten significant digits keep a price such as 1234567 whole; the default six would print
    // 1.23457e+06.
    out.precision(10);
    for (const PacingRow& row : result.purchases) {
        out << row.playedMinutes << ',' << row.day << ',' << row.what << ',' << row.level << ',' << row.price << ','
            << row.shownPerMinute << ',' << row.earnedPerMinute << '\n';
    }
    // Flushing before the test brings out write errors still hidden in the buffer, which the
    // destructor would swallow.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

void WritePacingChart(const PacingResult& result, const std::filesystem::path& file) {
    platform::LineChart chart;
    chart.title = "Gold per minute over the days";
    chart.xLabel = "day";
    chart.yLabel = "gold per minute (log)";
    chart.logY = true;
    platform::LineChart::Series shown{"shown on the HUD", {40, 90, 200}, {}, {}};
    platform::LineChart::Series earned{"earned by tickets", {30, 150, 60}, {}, {}};
    platform::LineChart::Series offline{"offline, per minute played", {200, 130, 20}, {}, {}};
    for (const SessionRecord& session : result.sessions) {
        // Shown and earned gold belong to the session's end, offline gold to its start; 15 minutes
        // move the point by about 0.01 day.
        const double end = session.day + session.minutes / (24.0 * 60.0);
        shown.x.push_back(end);
        shown.y.push_back(session.shownPerMinute);
        earned.x.push_back(end);
        // An average over the whole session, including the opening stretch without tickets; the
        // minutes must not be zero.
        earned.y.push_back(session.liveGold / session.minutes);
        offline.x.push_back(session.day);
        offline.y.push_back(session.offlineGold / session.minutes);
    }
    chart.series = {shown, earned, offline};
    // A marker's height is the income right after the purchase, so it can lie off the session
    // averages.
    for (const PacingRow& row : result.purchases)
        if (Milestone(row)) chart.markers.push_back({row.day, row.earnedPerMinute, row.what});
    platform::WriteChartPng(chart, file);
}

void WritePacingSummary(const PacingResult& result, const BalanceSettings& settings,
                        const std::vector<PacingWall>& walls, double wallFactor, std::ostream& out) {
    out << "tuskara balance: " << settings.days << " days, " << StrategyName(settings.strategy) << ", "
        << settings.sessionsPerDay << " sessions a day of " << Fixed(settings.sessionMinutes, 0) << " min, ads "
        << (settings.ads ? "watched" : "not watched") << "\n";
    out << result.purchases.size() << " purchases; gold left " << Amount(result.finalGold) << ", diamonds "
        << result.diamonds << "\n\nTime to each animal (minutes of play, real days):\n";
    for (const PacingRow& row : result.purchases)
        if (row.purchase.kind == Purchase::Kind::Animal && row.level == 1)
            out << "  " << row.what << ": " << Minutes(row.playedMinutes) << " of play, day " << Fixed(row.day, 2)
                << ", price " << Amount(row.price) << "\n";

    double longest = 0.0, longestDays = 0.0;
    std::size_t longestAt = 0;
    for (std::size_t i = 1; i < result.purchases.size(); ++i) {
        const double wait = result.purchases[i].playedMinutes - result.purchases[i - 1].playedMinutes;
        // On a tie the earlier wait stays.
        if (wait > longest) {
            longest = wait;
            longestAt = i;
            longestDays = result.purchases[i].day - result.purchases[i - 1].day;
        }
    }
    // Index 0 is never a wait's end, so it means that none was found and the paragraph is left
    // out.
    if (longestAt > 0)
        out << "\nLongest wait between two purchases: " << Minutes(longest) << " of play (" << Fixed(longestDays, 2)
            << " days), before " << result.purchases[longestAt].what << " level " << result.purchases[longestAt].level
            << "\n";

    double live = 0.0, offline = 0.0, shops = 0.0;
    for (const SessionRecord& session : result.sessions) {
        live += session.liveGold;
        offline += session.offlineGold;
        shops += session.fieldShopGold;
    }
    out << "\nShown and earned gold per minute (the HUD shows the formula; tickets bring what is earned):\n"
        << "  a new park: shown " << Amount(result.newParkShownPerMinute) << ", earned "
        << Amount(result.newParkEarnedPerMinute) << "; offline pays a tenth of the shown figure, "
        << Amount(result.newParkShownPerMinute / 10) << " a minute away\n";
    // At least 1, or the loop below would never advance. Sessions lie in order of play, so with
    // four a day the indexes 0, 4 and 8 open days 1, 2 and 3.
    const int perDay = std::max(1, settings.sessionsPerDay);
    for (std::size_t i = 0; i < result.sessions.size(); i += static_cast<std::size_t>(perDay)) {
        const SessionRecord& first = result.sessions[i];
        out << "  day " << static_cast<int>(first.day) + 1 << ", first session: shown "
            << Amount(first.shownPerMinute) << ", earned " << Amount(first.liveGold / first.minutes)
            << "; offline collected " << Amount(first.offlineGold) << " against " << Amount(first.liveGold)
            << " earned live\n";
    }
    out << "Gold over the whole run: live tickets " << Amount(live) << ", offline earnings " << Amount(offline)
        << ", field shops " << Amount(shops) << "\n";

    // The factor is only printed here, so it must be the one FindWalls was given.
    out << "\nPacing walls (a wait more than " << Fixed(wallFactor, 1) << " times the one before): "
        << (walls.empty() ? "none" : std::to_string(walls.size())) << "\n";
    for (const PacingWall& wall : walls) {
        const PacingRow& row = result.purchases[wall.purchase];
        out << "  wall before " << row.what << " level " << row.level << " (day " << Fixed(row.day, 2) << "): "
            << Minutes(wall.minutes) << " of play after " << Minutes(wall.previousMinutes) << "\n";
    }
}

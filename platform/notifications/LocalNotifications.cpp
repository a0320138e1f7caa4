/*
 * Keeps the notification schedule as one JSON document on disk and holds no copy in memory between
 * calls. Each operation loads the document, edits it and, where something is to be saved, writes
 * it back whole, so the file is the state the methods share. The shape is checked once on loading,
 * and the edits then index fields without checks of their own. Calls must not overlap, since a
 * store replaces the whole document, not just the entry that changed.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/engine/Clock.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataPaths.h"

namespace platform {
namespace {

using nlohmann::json;

// Ids start at 1, clear of the -1 that Schedule returns on failure.
json EmptySchedule() { return {{"channels", json::array()}, {"nextId", 1}, {"pending", json::array()}}; }

// isKind points to one of json's own type tests, so one helper serves strings, integers and
// arrays. An absent field counts as the wrong kind.
bool Has(const json& object, const char* field, bool (json::*isKind)() const noexcept) {
    const auto found = object.find(field);
    return found != object.end() && ((*found).*isKind)();
}

bool WellFormedChannel(const json& channel) { return channel.is_object() && Has(channel, "id", &json::is_string); }

// Requires just the fields that are read back here; title, text and fireTimeLocal are written but
// not read.
bool WellFormedPending(const json& entry) {
    return entry.is_object() && Has(entry, "id", &json::is_number_integer) && Has(entry, "channel", &json::is_string) &&
           Has(entry, "fireTimeUtc", &json::is_number_integer) &&
           Has(entry, "repeatMilliseconds", &json::is_number_integer);
}

// Checked whole once, so the operations below can read every field they use without further checks.
bool WellFormed(const json& schedule) {
    if (!schedule.is_object() || !Has(schedule, "nextId", &json::is_number_integer) ||
        !Has(schedule, "channels", &json::is_array) || !Has(schedule, "pending", &json::is_array)) {
        return false;
    }
    // Indexing a const json by a key it lacks is undefined, so the test above has to come first.
    const auto& channels = schedule["channels"];
    const auto& pending = schedule["pending"];
    return std::all_of(channels.begin(), channels.end(), WellFormedChannel) &&
           std::all_of(pending.begin(), pending.end(), WellFormedPending);
}

// A schedule that cannot be read is started afresh: it holds reminders only, never progress.
json LoadSchedule() {
    AtomicFile::RemoveLeftovers(LocalNotifications::SchedulePath());
    const auto read = AtomicFile::ReadAll(LocalNotifications::SchedulePath());
    // No file yet is an ordinary start, so it gets no warning.
    if (read.missing()) return EmptySchedule();
    if (!read.ok()) {
        Log::Warning("The notification schedule could not be read: " + read.error);
        return EmptySchedule();
    }
    // The false turns parse exceptions off; malformed text comes back as a discarded value, tested
    // next.
    json schedule = json::parse(read.bytes, nullptr, false);
    if (schedule.is_discarded() || !WellFormed(schedule)) {
        Log::Warning("The notification schedule is unreadable and starts afresh");
        return EmptySchedule();
    }
    return schedule;
}

bool StoreSchedule(const json& schedule) {
    const auto written = AtomicFile::WriteAtomically(LocalNotifications::SchedulePath(), schedule.dump(2));
    if (!written) Log::Error("The notification schedule could not be written: " + written.error);
    return written.ok;
}

// Removes the entries of `list` that `drop` picks; says whether any went.
template <typename Predicate>
bool RemoveWhere(json& list, Predicate drop) {
    const auto before = list.size();
    // Survivors are copied in order to a new array, so nothing is erased from the list being
    // walked.
    json kept = json::array();
    for (const auto& entry : list) {
        if (!drop(entry)) kept.push_back(entry);
    }
    list = std::move(kept);
    return list.size() != before;
}


}  // namespace

std::filesystem::path LocalNotifications::SchedulePath() { return DataPaths::DataFolder() / kFileName; }

// Registering a channel again replaces its name, importance and description.
void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    json schedule = LoadSchedule();
    auto& channels = schedule["channels"];
    // Without this a second registration would leave two entries with one id. Pending entries
    // refer to the channel by id, so they stay attached.
    RemoveWhere(channels, [&](const json& entry) { return entry["id"] == channel.id; });
    channels.push_back({{"id", channel.id},
                        {"name", channel.name},
                        {"importance", channel.importance},
                        {"description", channel.description}});
    StoreSchedule(schedule);
}

void LocalNotifications::DeleteChannel(const std::string& channelId) {
    json schedule = LoadSchedule();
    RemoveWhere(schedule["channels"], [&](const json& entry) { return entry["id"] == channelId; });
    // Both removals go into a single store, so channel and reminders leave the file together.
    RemoveWhere(schedule["pending"], [&](const json& entry) { return entry["channel"] == channelId; });
    StoreSchedule(schedule);
}

void LocalNotifications::Initialize() {
    json schedule = LoadSchedule();
    const int64_t now = Clock::NowMilliseconds();
    // With now at 5000, a one-time entry due at 5000 goes and one due at 5001 stays. A repeating
    // entry stays however old its fireTimeUtc is.
    const bool dropped = RemoveWhere(schedule["pending"], [now](const json& entry) {
        return entry["repeatMilliseconds"] == 0 && entry["fireTimeUtc"].get<int64_t>() <= now;
    });
    if (dropped) StoreSchedule(schedule);
}

int LocalNotifications::Schedule(const Notification& notification) {
    json schedule = LoadSchedule();
    // With nextId 3 the caller gets 3 and the stored document says 4, both in the same write as
    // the entry.
    const int id = schedule["nextId"].get<int>();
    schedule["nextId"] = id + 1;
    schedule["pending"].push_back({{"id", id},
                                   {"channel", notification.channelId},
                                   {"title", notification.title},
                                   {"text", notification.text},
                                   {"fireTimeUtc", notification.fireTime.utcMilliseconds},
                                   {"fireTimeLocal", notification.fireTime.ToString()},
                                   {"repeatMilliseconds", notification.repeat.count()}});
    return StoreSchedule(schedule) ? id : -1;
}

void LocalNotifications::Cancel(int id) {
    json schedule = LoadSchedule();
    const bool removed = RemoveWhere(schedule["pending"], [id](const json& entry) {
        return entry["id"] == id;
    });
    // An unknown id leaves the file unwritten.
    if (removed) StoreSchedule(schedule);
}

void LocalNotifications::CancelAll() {
    json schedule = LoadSchedule();
    if (schedule["pending"].empty()) return;
    // Channels and nextId are kept, so later notifications do not reuse the cancelled ids.
    schedule["pending"] = json::array();
    StoreSchedule(schedule);
}

}  // namespace platform

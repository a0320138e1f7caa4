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

// A schedule written before timers were handed over has no "timers" list.
bool WellFormedTimers(const json& schedule) {
    const auto timers = schedule.find("timers");
    if (timers == schedule.end()) return true;
    return timers->is_array() && std::all_of(timers->begin(), timers->end(), [](const json& unit) {
               return unit.is_string();
           });
}

// Checked whole once, so the operations below can read every field they use without further checks.
bool WellFormed(const json& schedule) {
    if (!schedule.is_object() || !Has(schedule, "nextId", &json::is_number_integer) ||
        !Has(schedule, "channels", &json::is_array) || !Has(schedule, "pending", &json::is_array)) {
        return false;
    }
    const auto& channels = schedule["channels"];
    const auto& pending = schedule["pending"];
    return std::all_of(channels.begin(), channels.end(), WellFormedChannel) &&
           std::all_of(pending.begin(), pending.end(), WellFormedPending) && WellFormedTimers(schedule);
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

// The title and text are only shown, never relied on: one of another kind reads as empty.
std::string TextOf(const json& entry, const char* field) {
    return Has(entry, field, &json::is_string) ? entry[field].get<std::string>() : std::string();
}

PendingNotification Read(const json& entry) {
    PendingNotification pending;
    pending.id = entry["id"].get<int>();
    pending.notification.channelId = entry["channel"].get<std::string>();
    pending.notification.title = TextOf(entry, "title");
    pending.notification.text = TextOf(entry, "text");
    pending.notification.fireTime = LocalDateTime::FromUtc(entry["fireTimeUtc"].get<int64_t>());
    pending.notification.repeat = std::chrono::milliseconds(entry["repeatMilliseconds"].get<int64_t>());
    return pending;
}

void SetFireTime(json& entry, const LocalDateTime& moment) {
    entry["fireTimeUtc"] = moment.utcMilliseconds;
    entry["fireTimeLocal"] = moment.ToString();
}

// The first moment of a repeating notification after `nowUtc`, counted in whole repeats from `fireUtc`.
int64_t NextRepeat(int64_t fireUtc, int64_t repeat, int64_t nowUtc) {
    return fireUtc + ((nowUtc - fireUtc) / repeat + 1) * repeat;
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

std::vector<PendingNotification> LocalNotifications::Pending() {
    const json schedule = LoadSchedule();
    std::vector<PendingNotification> pending;
    for (const auto& entry : schedule["pending"]) pending.push_back(Read(entry));
    return pending;
}

std::vector<PendingNotification> LocalNotifications::TakeDue(int64_t nowUtc) {
    json schedule = LoadSchedule();
    std::vector<PendingNotification> due;
    json kept = json::array();
    for (auto entry : schedule["pending"]) {
        const int64_t fire = entry["fireTimeUtc"].get<int64_t>();
        const int64_t repeat = entry["repeatMilliseconds"].get<int64_t>();
        if (fire > nowUtc) {
            kept.push_back(std::move(entry));
            continue;
        }
        due.push_back(Read(entry));
        if (repeat <= 0) continue;
        SetFireTime(entry, LocalDateTime::FromUtc(NextRepeat(fire, repeat, nowUtc)));
        kept.push_back(std::move(entry));
    }
    if (due.empty()) return due;
    schedule["pending"] = std::move(kept);
    StoreSchedule(schedule);
    return due;
}

void LocalNotifications::RecordTimers(const std::vector<std::string>& units) {
    if (units.empty()) return;
    json schedule = LoadSchedule();
    json& timers = schedule["timers"];
    if (timers.is_null()) timers = json::array();
    for (const std::string& unit : units) timers.push_back(unit);
    StoreSchedule(schedule);
}

std::vector<std::string> LocalNotifications::TakeTimers() {
    json schedule = LoadSchedule();
    const auto found = schedule.find("timers");
    if (found == schedule.end() || found->empty()) return {};
    auto units = found->get<std::vector<std::string>>();
    schedule.erase("timers");
    StoreSchedule(schedule);
    return units;
}

void LocalNotifications::CancelAll() {
    json schedule = LoadSchedule();
    if (schedule["pending"].empty()) return;
    // Channels and nextId are kept, so later notifications do not reuse the cancelled ids.
    schedule["pending"] = json::array();
    StoreSchedule(schedule);
}

}  // namespace platform

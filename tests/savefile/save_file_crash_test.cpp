// A writer process is killed at random moments while it saves and syncs, again and again; after every kill
// the file must open whole, holding one complete generation of the content, never a mix or a stub.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>

#include "platform/savefile/SaveFile.h"
#include "storage/TempFolder.h"

namespace {

using platform::RecordsByInt;
using platform::SaveFile;
using platform::SaveRecord;

constexpr int DefaultKills = 40;

int KillCount() {
    const char* text = std::getenv("TUSKARA_CRASH_RUNS");
    int count = 0;
    if (text == nullptr ||
        std::from_chars(text, text + std::char_traits<char>::length(text), count).ec != std::errc{} ||
        count <= 0)
        return DefaultKills;
    return count;
}

// Mixes every field of every record, so a record from another generation or a lost one changes the sum.
int64_t Checksum(int64_t counter, const RecordsByInt& records) {
    uint64_t sum = static_cast<uint64_t>(counter) * 1'000'003u + records.size();
    for (const auto& [key, record] : records) {
        const uint64_t fields = static_cast<uint64_t>(record.Get<int64_t>("counter").value_or(-1)) * 31u +
                                static_cast<uint64_t>(record.Get<int32_t>("index").value_or(-1)) * 7u +
                                record.Get<std::string>("label").value_or("?").size() +
                                std::bit_cast<uint64_t>(record.Get<double>("score").value_or(-1.0));
        sum = sum * 1'099'511'628'211u + static_cast<uint64_t>(key) + fields;
    }
    return static_cast<int64_t>(sum);
}

// The content grows and shrinks with the counter, so that files of many sizes are written over each other.
void SaveGeneration(SaveFile& file, int64_t counter) {
    RecordsByInt records;
    const int count = 20 + static_cast<int>(counter % 240);
    for (int index = 0; index < count; ++index) {
        SaveRecord record;
        record.Set<int64_t>("counter", counter);
        record.Set<int32_t>("index", index);
        record.Set("label", std::string(static_cast<std::size_t>(1 + (counter + index) % 23),
                                        static_cast<char>('a' + index % 26)));
        record.Set("score", static_cast<double>(counter) * 0.5 + index);
        records.insert(1000 + index * 7, std::move(record));
    }
    file.Save<int64_t>("counter", counter);
    file.Save<int64_t>("checksum", Checksum(counter, records));
    file.Save("records", std::move(records));
}

// Runs in the child until it is killed; an exit of its own means something failed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& path) {
    SaveFile file(path);
    if (file.LoadProblem()) ::_exit(2);
    int64_t counter = file.Load<int64_t>("counter").value_or(0);
    for (;;) {
        SaveGeneration(file, ++counter);
        if (!file.Sync().ok) ::_exit(3);
    }
}

// The counter of the generation the file holds, after checking that all of it belongs to that generation.
int64_t ExpectOneWholeGeneration(const SaveFile& file) {
    const auto counter = file.Load<int64_t>("counter");
    const auto checksum = file.Load<int64_t>("checksum");
    const auto records = file.Load<RecordsByInt>("records");
    EXPECT_TRUE(counter && checksum && records) << "a key is missing";
    if (!counter || !checksum || !records) return -1;
    EXPECT_EQ(records->size(), static_cast<std::size_t>(20 + *counter % 240));
    EXPECT_EQ(*checksum, Checksum(*counter, *records)) << "generation " << *counter << " is not whole";
    return *counter;
}

// The generation in the file before the first writer starts: one of middle size.
constexpr int64_t FirstGeneration = 140;

// One open, write and sync as the writer does them, at its quickest of a few tries (a single try can catch
// the disk at a slow moment; the first only creates the file).

int64_t ShortestCycleMicroseconds(const std::filesystem::path& path) {
    using std::chrono::steady_clock;
    auto shortest = steady_clock::duration::max();
    for (int attempt = 0; attempt < 4; ++attempt) {
        const auto started = steady_clock::now();
        SaveFile file(path);
        SaveGeneration(file, FirstGeneration);
        EXPECT_TRUE(file.Sync().ok);
        if (attempt > 0) shortest = std::min(shortest, steady_clock::now() - started);
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(shortest).count();
}

TEST(SaveFileCrash, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    const int kills = KillCount();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    TempFolder temp;
    const auto path = temp / "myfile.es3";
    // The kills spread over a few of the writer's cycles, however fast this build and this disk are: from
    // before the writer has opened the file into its second write or beyond.
    const int64_t cycle = ShortestCycleMicroseconds(path);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int64_t> delay(0, 5 * cycle / 2);
    int64_t lastCounter = FirstGeneration;
    int killsAfterProgress = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const pid_t writer = ::fork();
        ASSERT_GE(writer, 0) << "fork failed";
        if (writer == 0) SaveUntilKilled(path);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(writer, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped on its own, exit status " << WEXITSTATUS(status);

        SaveFile reopened(path);
        ASSERT_FALSE(reopened.LoadProblem()) << "after kill " << kill << ": " << *reopened.LoadProblem();
        const int64_t counter = ExpectOneWholeGeneration(reopened);
        ASSERT_GE(counter, lastCounter) << "after kill " << kill << " an older generation came back";
        if (counter > lastCounter) ++killsAfterProgress;
        lastCounter = counter;
    }
    // Kills that all landed before the first write would prove nothing.
    EXPECT_GT(killsAfterProgress, 0);
    std::cout << "[ crash    ] " << kills << " kills, " << killsAfterProgress << " after new writes, "
              << lastCounter - FirstGeneration << " generations written, kills spread over " << 5 * cycle / 2
              << " us\n";
}

}  // namespace

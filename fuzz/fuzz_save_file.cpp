// Feeds arbitrary bytes to the save-file reader, as a damaged file or a foreign cloud slot would, then reads
// every key with every typed getter. Refusing the bytes is the reader doing its job; a crash, a sanitizer
// report, an exception, or contents that do not come back unchanged through their own encoding are faults.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/savefile/SaveFile.h"

namespace {

using platform::IntsByInt;
using platform::RecordsByInt;
using platform::RecordsByString;
using platform::SaveFile;
using platform::SaveRecord;

// Keeps the reads from being optimised away.
volatile std::size_t found = 0;

// A path under a file cannot exist, so opening finds no file and nothing is ever written to disk.
constexpr const char* Nowhere = "/dev/null/fuzz.es3";

void ReadEveryField(const SaveRecord& record) {
    for (const auto& [name, value] : record.AllFields()) {
        found = found + record.Has(name) + record.Get<int32_t>(name).has_value() +
                record.Get<int64_t>(name).has_value() + record.Get<double>(name).has_value() +
                record.Get<bool>(name).has_value() + record.Get<std::string>(name).has_value();
    }
}

template <typename Map>
void ReadEveryRecord(const std::optional<Map>& map) {
    if (!map) return;
    for (const auto& [key, record] : *map) ReadEveryField(record);
}

void ReadEveryKeyEveryWay(const SaveFile& file) {
    for (const auto& key : file.Keys()) {
        found = found + file.KeyExists(key) + file.Load<int32_t>(key).has_value() +
                file.Load<int64_t>(key).has_value() + file.Load<double>(key).has_value() +
                file.Load<bool>(key).has_value() + file.Load<std::string>(key).has_value() +
                file.Load<IntsByInt>(key).has_value();
        ReadEveryRecord(file.Load<RecordsByString>(key));
        ReadEveryRecord(file.Load<RecordsByInt>(key));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SaveFile file(Nowhere);
    if (!file.MergeBytes(std::string_view(reinterpret_cast<const char*>(data), size)).ok) return 0;
    ReadEveryKeyEveryWay(file);

    // Whatever the reader accepted, the writer must write so that it reads back the same.
    const std::string encoded = file.GetBytes();
    SaveFile again(Nowhere);
    if (!again.MergeBytes(encoded).ok || again.GetBytes() != encoded) std::abort();
    return 0;
}

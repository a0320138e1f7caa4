#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/MainThread.h"
#include "platform/storage/BackgroundWriter.h"

namespace {

// The save starts its next write at the first frame that finds the writer free after a change waited its
// delay; a writer that has handed back its result but still says it is busy holds that write back for as long
// as its thread waits for a core. Many rounds, since the gap it closes is a thread switch.
TEST(BackgroundWriter, IsFreeForTheNextWriteAsSoonAsItsResultArrives) {
    platform::BackgroundWriter writer;
    for (int round = 0; round < 300; ++round) {
        bool delivered = false;
        writer.Start([] { return platform::StorageResult::Success(); },
                     [&delivered](const platform::StorageResult&) { delivered = true; });
        while (!delivered) {
            platform::MainThread::Drain();
            std::this_thread::yield();
        }
        ASSERT_FALSE(writer.Busy()) << "round " << round;
    }
}

}  // namespace

// Many boards' fetches at interval 0: each call of a board's slot runs on a
// thread of its own, hundreds a second in all. Under Wine, threads started
// with std::thread and detached at that rate crashed the process within
// seconds (a new thread handed a null start argument); the slots' threads
// start with the system's own call.

#include "monitor/DetachedThread_win.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "http/Deadline.h"
#include "monitor/CallSlot.h"

namespace brevaro::monitor {
namespace {

TEST(DetachedThread, EightSlotsCallingBackToBackRunEveryCall) {
    constexpr int kSlots = 8;
    constexpr int kCallsPerSlot = 3000;
    std::atomic<int> ran = 0;
    std::vector<std::thread> boards;
    std::atomic<int> returned = 0;
    for (int board = 0; board < kSlots; ++board) {
        boards.emplace_back([&] {
            CallSlot slot;
            for (int call = 0; call < kCallsPerSlot; ++call) {
                const SlotOutcome<int> outcome = slot.run(
                    [&ran] { return ++ran; }, http::Deadline::after(60000), [] { return false; }, {},
                    startDetachedWindowsThread);
                if (outcome.ending == CallEnding::Returned && outcome.result) ++returned;
            }
        });
    }
    for (std::thread& board : boards) board.join();
    EXPECT_EQ(ran, kSlots * kCallsPerSlot);
    EXPECT_EQ(returned, kSlots * kCallsPerSlot);
}

// What the work throws stays on its thread: the process and the threads
// after it go on.
TEST(DetachedThread, WhatTheWorkThrowsEndsWithItsThread) {
    std::atomic<bool> after = false;
    startDetachedWindowsThread([] { throw std::runtime_error("lost"); });
    startDetachedWindowsThread([&after] { after = true; });
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!after && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(after);
}

}  // namespace
}  // namespace brevaro::monitor

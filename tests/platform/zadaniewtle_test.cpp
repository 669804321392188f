// Work offered to the other core runs exactly once, by the thread or by the
// caller, its exceptions reach the caller, and dropping it never leaves it
// running on the caller's data.
#include "platform/zadaniewtle.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace {

TEST(ZadanieWTle, RunsOnceWhoeverGetsToItFirst) {
  // Many rounds, so that both the thread and the caller take the work; the
  // caller asks at once or after the thread has had time.
  for (int i = 0; i < 200; ++i) {
    std::atomic<int> razy{0};
    platform::TZadanieWTle<int> zadanie([&] {
      ++razy;
      return 7;
    });
    if (i % 2) std::this_thread::sleep_for(std::chrono::microseconds(200));
    EXPECT_EQ(zadanie.Wynik(), 7);
    EXPECT_EQ(razy.load(), 1);
  }
}

TEST(ZadanieWTle, WhatTheWorkThrowsReachesTheCaller) {
  platform::TZadanieWTle<int> zadanie([]() -> int { throw std::runtime_error("zły plik"); });
  EXPECT_THROW(zadanie.Wynik(), std::runtime_error);
}

TEST(ZadanieWTle, DroppedWorkIsNeverLeftRunning) {
  for (int i = 0; i < 50; ++i) {
    std::atomic<bool> zaczete{false}, skonczone{false};
    {
      platform::TZadanieWTle<bool> zadanie([&] {
        zaczete = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        skonczone = true;
        return true;
      });
      if (i % 2) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Either it never started (and never will), or it has finished.
    EXPECT_EQ(zaczete.load(), skonczone.load());
  }
}

}  // namespace

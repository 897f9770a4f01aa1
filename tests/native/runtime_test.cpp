#include "lib/runtime.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>

namespace hv {
namespace {

TEST(Runtime, TasksRunSideBySide) {
  Runtime runtime;
  std::latch both_started(2);
  std::atomic<int> finished = 0;
  // Each task waits for the other to start: this only ends if they run at the same time.
  for (int i = 0; i < 2; ++i) {
    runtime.spawn([&] {
      both_started.arrive_and_wait();
      ++finished;
    });
  }
  while (finished < 2) std::this_thread::yield();
  EXPECT_EQ(finished, 2);
}

TEST(Runtime, BlockingWorkHandsBackItsResult) {
  Runtime runtime;
  std::promise<std::thread::id> outer;
  runtime.spawn([&] {
    const auto inner = runtime.blocking([] { return std::this_thread::get_id(); });
    EXPECT_NE(inner, std::this_thread::get_id());
    outer.set_value(inner);
  });
  EXPECT_NE(outer.get_future().get(), std::this_thread::get_id());
}

TEST(Pool, DestructorWaitsForQueuedWork) {
  std::atomic<int> done = 0;
  {
    Pool pool("test", 2);
    for (int i = 0; i < 20; ++i) pool.post([&] { ++done; });
  }
  EXPECT_EQ(done, 20);
}

}  // namespace
}  // namespace hv

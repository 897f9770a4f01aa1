#include "lib/runtime.h"

#include <algorithm>
#include <chrono>

namespace hv {
namespace {
// An idle thread leaves after this long, so a burst of tasks does not keep threads for the whole run.
constexpr auto idle_linger = std::chrono::seconds(10);
}  // namespace

Pool::Pool(std::string name, std::size_t max_threads) : name_(std::move(name)), max_threads_(max_threads) {}

Pool::~Pool() {
  std::vector<std::thread> threads;
  {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return queue_.empty() && waiting_ == threads_; });
    stopping_ = true;
    threads = std::move(all_);
  }
  wake_.notify_all();
  for (auto& thread : threads) thread.join();
}

void Pool::post(std::move_only_function<void()> work) {
  std::unique_lock lock(mutex_);
  queue_.push_back(std::move(work));
  if (waiting_ > queue_.size() - 1) {
    // Woken after the lock is let go, so the thread does not wake only to wait for the lock.
    lock.unlock();
    wake_.notify_one();
    return;
  }
  if (threads_ < max_threads_) {
    // Reap threads that left while idle before starting another.
    for (const auto id : finished_) {
      const auto it = std::find_if(all_.begin(), all_.end(), [id](const std::thread& t) { return t.get_id() == id; });
      if (it != all_.end()) {
        it->join();
        all_.erase(it);
      }
    }
    finished_.clear();
    ++threads_;
    all_.emplace_back([this] { worker(); });
  }
}

void Pool::worker() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++waiting_;
    idle_.notify_all();
    const bool woke = wake_.wait_for(lock, idle_linger, [this] { return stopping_ || !queue_.empty(); });
    --waiting_;
    if (stopping_ || (!woke && queue_.empty())) {
      --threads_;
      if (!stopping_) finished_.push_back(std::this_thread::get_id());
      idle_.notify_all();
      return;
    }
    auto work = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    work();
    lock.lock();
  }
}

// Sixty-four of each: far more than a person's windows ever start at once, and still a bound.
Runtime::Runtime() : blocking_("hv-blocking", 64), tasks_("hv-task", 64) {}

}  // namespace hv

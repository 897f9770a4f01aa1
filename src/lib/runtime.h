// The runtime that commands run on: a pool of task threads, and a separate blocking pool for file
// work (hashing, copying, scanning, text extraction). Both grow with demand up to a limit and let idle
// threads go, so a long wait (a sign-in, a stream) never holds up other commands.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

namespace hv {

class Pool {
 public:
  Pool(std::string name, std::size_t max_threads);
  Pool(const Pool&) = delete;
  Pool& operator=(const Pool&) = delete;
  // Waits for the queued and running work, then for every thread.
  ~Pool();

  void post(std::move_only_function<void()> work);

 private:
  void worker();

  std::string name_;
  std::size_t max_threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::move_only_function<void()>> queue_;
  std::size_t threads_ = 0;
  std::size_t waiting_ = 0;
  bool stopping_ = false;
  std::vector<std::thread::id> finished_;
  std::vector<std::thread> all_;
};

class Runtime {
 public:
  Runtime();

  // Starts a task; nothing waits for it and nothing cancels it.
  void spawn(std::move_only_function<void()> task) { tasks_.post(std::move(task)); }

  // Runs file work on the blocking pool and waits for its result (called from a task).
  template <class F>
  std::invoke_result_t<F> blocking(F&& work) {
    using R = std::invoke_result_t<F>;
    auto job = std::make_shared<std::packaged_task<R()>>(std::forward<F>(work));
    auto result = job->get_future();
    blocking_.post([job] { (*job)(); });
    return result.get();
  }

 private:
  Pool blocking_;  // declared first so it outlives the tasks that wait on it
  Pool tasks_;
};

}  // namespace hv

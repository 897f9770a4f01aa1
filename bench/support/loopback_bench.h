// What the loopback benchmarks share: the stand-in service in a child process (so that each side's
// own processor time can be measured apart from it), clocks and medians.
#pragma once

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <string>
#include <vector>

#include "support/test_service.h"

namespace hv::bench {

using Clock = std::chrono::steady_clock;

inline double millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Processor milliseconds so far of RUSAGE_SELF or RUSAGE_CHILDREN.
inline double cpu_millis(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// The stand-in service in a child process; it ends with `stop`.
class ChildService {
 public:
  ChildService() {
    int port_pipe[2];
    if (pipe(port_pipe) != 0 || pipe(stop_pipe_) != 0) return;
    child_ = fork();
    if (child_ == 0) {
      close(port_pipe[0]);
      close(stop_pipe_[1]);
      test::TestService service;
      const int port = service.port();
      (void)!write(port_pipe[1], &port, sizeof port);
      char byte;
      while (read(stop_pipe_[0], &byte, 1) > 0) {
      }
      _exit(0);
    }
    close(port_pipe[1]);
    close(stop_pipe_[0]);
    (void)!read(port_pipe[0], &port_, sizeof port_);
    close(port_pipe[0]);
  }
  ChildService(const ChildService&) = delete;
  ChildService& operator=(const ChildService&) = delete;
  ~ChildService() {
    if (child_ <= 0) return;
    close(stop_pipe_[1]);
    waitpid(child_, nullptr, 0);
  }

  // 0 when the service could not be started.
  int port() const { return port_; }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  pid_t child_ = 0;
  int stop_pipe_[2] = {-1, -1};
  int port_ = 0;
};

}  // namespace hv::bench

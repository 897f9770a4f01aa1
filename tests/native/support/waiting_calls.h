// For commands that must never wait on what stands at a path (a pipe with no reader): each call runs on
// a thread of its own, so one that does wait fails the test at the deadline instead of holding it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include "lib/app.h"
#include "lib/call.h"
#include "lib/json.h"

namespace hv::test {

// A named pipe that nothing opens unless a command is left waiting on it: `release` then reads it to
// its end, which lets the command go, so that a failing test still ends.
class UnreadPipe {
 public:
  explicit UnreadPipe(std::filesystem::path path);
  UnreadPipe(const UnreadPipe&) = delete;
  UnreadPipe& operator=(const UnreadPipe&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void release();
  // Whether the pipe is still a pipe, never replaced or written through.
  bool intact() const;

 private:
  std::filesystem::path path_;
  std::jthread reader_;
};

// Dispatches the call and waits for its answer until the deadline. No answer by then: the pipe is
// released, the test fails, and the answer is nothing.
std::optional<Reply> answer_before_deadline(App& app, std::string command, Json args, UnreadPipe& pipe);

}  // namespace hv::test

#include "support/waiting_calls.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "app/dispatcher.h"
#include "support/deadlines.h"
#include "support/fake_shell.h"

namespace hv::test {

UnreadPipe::UnreadPipe(std::filesystem::path path) : path_(std::move(path)) {
  std::filesystem::create_directories(path_.parent_path());
  if (::mkfifo(path_.c_str(), 0644) != 0) ADD_FAILURE() << "mkfifo " << path_;
}

void UnreadPipe::release() {
  if (reader_.joinable()) return;
  // Opening for reading waits for the writer that is already waiting, then reads until it closes.
  reader_ = std::jthread([path = path_] {
    std::ifstream in(path, std::ios::binary);
    std::string ignored(std::istreambuf_iterator<char>(in), {});
  });
}

bool UnreadPipe::intact() const {
  struct stat info{};
  return ::lstat(path_.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
}

std::optional<Reply> answer_before_deadline(App& app, std::string command, Json args, UnreadPipe& pipe) {
  auto recorded = record_call(command, std::move(args));
  // Commands that run in the dispatcher answer inside this call: on its own thread, it cannot hold the test.
  std::jthread caller([&app, call = std::move(recorded.call)]() mutable {
    if (!command_dispatcher(app, call)) ADD_FAILURE() << "not handled";
  });
  if (recorded.reply.wait_for(answer_deadline()) == std::future_status::ready) return recorded.reply.get();
  ADD_FAILURE() << command << " was still waiting on " << pipe.path() << " at the deadline";
  pipe.release();
  return std::nullopt;
}

}  // namespace hv::test

#include "lib/program_end.h"

#include <utility>

namespace hv {

void ProgramEnd::begin(WindowShell& shell, const std::vector<std::string>& holding,
                       const std::function<void(std::string_view label)>& ask, std::function<void()> end) {
  if (begun_) return;
  begun_ = true;
  end_ = std::move(end);
  waiting_.insert(holding.begin(), holding.end());
  if (waiting_.empty()) return finish();
  // Asked only once all are known, so a page that lets go at once does not end the wait for the rest.
  for (const auto& label : holding) ask(label);
  shell.run_on_main_after(save_wait, [this] { finish(); });
}

void ProgramEnd::released(std::string_view label) {
  const auto it = waiting_.find(label);
  if (it == waiting_.end()) return;
  waiting_.erase(it);
  if (waiting_.empty()) finish();
}

void ProgramEnd::finish() {
  waiting_.clear();
  if (auto end = std::exchange(end_, nullptr)) end();
}

}  // namespace hv

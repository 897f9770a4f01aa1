/*
 * Models the windows as a map from label to spec and logs most requests as short strings in
 * `actions`, in the order they came. Time is a counter that moves only in `advance`, so delayed
 * work runs on the thread that calls it and no test has to sleep. The mutex covers the emitted
 * events alone; the public members are read and changed without it. `record_call` is separate from
 * the shell and ties a command's answer to a future.
 */
#include "support/fake_shell.h"

#include "lib/text.h"

namespace hv::test {

std::optional<std::string> FakeShell::build_window(const WindowSpec& spec) {
  // A duplicate label is refused before anything changes, so neither the first window's spec nor
  // the log is touched.
  if (windows.contains(spec.label)) return concat("a window with label `", spec.label, "` already exists");
  windows.emplace(spec.label, spec);
  actions.push_back("build " + spec.label);
  return std::nullopt;
}

bool FakeShell::has_window(std::string_view label) const { return windows.contains(label); }

std::vector<std::string> FakeShell::window_labels() const {
  std::vector<std::string> labels;
  // The labels come out sorted, as the map keeps them, not in the order the windows were built.
  for (const auto& [label, spec] : windows) labels.push_back(label);
  return labels;
}

void FakeShell::show(std::string_view label) {
  hidden.erase(std::string(label));
  actions.push_back(concat("show ", label));
}

void FakeShell::hide(std::string_view label) {
  hidden.insert(std::string(label));
  actions.push_back(concat("hide ", label));
}

void FakeShell::focus(std::string_view label) { actions.push_back(concat("focus ", label)); }

void FakeShell::unminimize(std::string_view label) { actions.push_back(concat("unminimize ", label)); }

void FakeShell::request_close(std::string_view label) { actions.push_back(concat("close ", label)); }

std::optional<std::string> FakeShell::print(std::string_view label, PageOrientation orientation) {
  // The suffix carries its own leading space, giving "print main landscape"; any other orientation
  // leaves just "print main".
  const std::string_view asked = orientation == PageOrientation::landscape  ? " landscape"
                                 : orientation == PageOrientation::portrait ? " portrait"
                                                                            : "";
  actions.push_back(concat("print ", label, asked));
  return std::nullopt;
}

void FakeShell::widen_asset_scope(const std::filesystem::path& folder) { scope.push_back(folder); }

void FakeShell::run_on_main_after(std::chrono::milliseconds delay, std::function<void()> work) {
  // Stores an absolute due time: a delay of 50 ms asked for when the clock stands at 100 is due at
  // 150.
  timers_.emplace_back(now_ + delay, std::move(work));
}

void FakeShell::advance(std::chrono::milliseconds elapsed) {
  now_ += elapsed;
  for (std::size_t i = 0; i < timers_.size();) {
    if (timers_[i].first > now_) {
      ++i;
      continue;
    }
    // The work is taken out of the list before it runs, because it may queue more work and
    // reallocate the vector. The index stays put since the next entry slides into its place. Work
    // queued meanwhile counts from the already advanced clock, and runs in this same pass if its
    // delay is zero.
    auto work = std::move(timers_[i].second);
    timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(i));
    work();
  }
}

std::optional<std::string> FakeShell::set_application_menu(const MenuBar& bar,
                                                           std::function<void(std::string_view)> chosen) {
  // Only the address is kept, so the menu bar must outlive every use of `menu`.
  menu = &bar;
  menu_chosen = std::move(chosen);
  return std::nullopt;
}

void FakeShell::destroy(std::string_view label, const std::function<void(WindowEvent&)>& handler) {
  const auto it = windows.find(label);
  if (it == windows.end()) return;
  // The window is gone before the handler runs, so a handler that asks `has_window` gets false. An
  // unknown label returned above without an event.
  windows.erase(it);
  hidden.erase(std::string(label));
  WindowEvent event{std::string(label), WindowEventKind::destroyed, false};
  handler(event);
}

void FakeShell::emit(std::string_view event, const Json& payload) {
  std::lock_guard lock(mutex_);
  events_.push_back({std::string(event), payload});
}

std::vector<EmittedEvent> FakeShell::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

RecordedCall record_call(std::string command, Json args, std::string window) {
  // The promise is shared by the answer's callback and the returned struct, so the future cannot
  // end as a broken promise while the struct lives. Answering twice would throw, as a promise
  // takes one value.
  auto promise = std::make_shared<std::promise<Reply>>();
  auto reply = promise->get_future();
  Answer answer([promise](Reply r) { promise->set_value(std::move(r)); });
  return RecordedCall{Call{std::move(command), std::move(args), std::move(window), std::move(answer)}, promise,
                      std::move(reply)};
}

}  // namespace hv::test

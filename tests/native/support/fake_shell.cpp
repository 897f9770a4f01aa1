#include "support/fake_shell.h"

#include "lib/text.h"

namespace hv::test {

std::optional<std::string> FakeShell::build_window(const WindowSpec& spec) {
  if (windows.contains(spec.label)) return concat("a window with label `", spec.label, "` already exists");
  windows.emplace(spec.label, spec);
  actions.push_back("build " + spec.label);
  return std::nullopt;
}

bool FakeShell::has_window(std::string_view label) const { return windows.contains(label); }

std::vector<std::string> FakeShell::window_labels() const {
  std::vector<std::string> labels;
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

std::optional<std::string> FakeShell::print(std::string_view label) {
  actions.push_back(concat("print ", label));
  return std::nullopt;
}

void FakeShell::widen_asset_scope(const std::filesystem::path& folder) { scope.push_back(folder); }

void FakeShell::emit(std::string_view event, const nlohmann::json& payload) {
  std::lock_guard lock(mutex_);
  events_.push_back({std::string(event), payload});
}

std::vector<EmittedEvent> FakeShell::events() const {
  std::lock_guard lock(mutex_);
  return events_;
}

RecordedCall record_call(std::string command, nlohmann::json args, std::string window) {
  auto promise = std::make_shared<std::promise<Reply>>();
  auto reply = promise->get_future();
  Answer answer([promise](Reply r) { promise->set_value(std::move(r)); });
  return RecordedCall{Call{std::move(command), std::move(args), std::move(window), std::move(answer)}, promise,
                      std::move(reply)};
}

}  // namespace hv::test

// A window shell without a display: records what the command logic asks of it.
#pragma once

#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "lib/call.h"
#include "lib/platform.h"

namespace hv::test {

struct EmittedEvent {
  std::string event;
  Json payload;
};

class FakeShell : public WindowShell {
 public:
  std::optional<std::string> build_window(const WindowSpec& spec) override;
  bool has_window(std::string_view label) const override;
  std::vector<std::string> window_labels() const override;
  void show(std::string_view label) override;
  void hide(std::string_view label) override;
  void focus(std::string_view label) override;
  void unminimize(std::string_view label) override;
  void request_close(std::string_view label) override;
  std::optional<std::string> print(std::string_view label, PageOrientation orientation) override;
  void widen_asset_scope(const std::filesystem::path& folder) override;
  void run_on_main(std::function<void()> work) override { work(); }
  void run_on_main_after(std::chrono::milliseconds delay, std::function<void()> work) override;
  std::optional<std::string> set_application_menu(const MenuBar& menu,
                                                  std::function<void(std::string_view id)> chosen) override;
  // Runs the delayed work that is due by now + `elapsed`, in order.
  void advance(std::chrono::milliseconds elapsed);
  // Destroys a window as the user's close would: the window goes, then the event handler hears of it.
  void destroy(std::string_view label, const std::function<void(WindowEvent&)>& handler);
  void exit(int code) override { exit_code = code; }
  void emit(std::string_view event, const Json& payload) override;

  std::vector<EmittedEvent> events() const;

  std::map<std::string, WindowSpec, std::less<>> windows;
  std::set<std::string, std::less<>> hidden;
  std::vector<std::string> actions;  // "show main", "focus case-1", ...
  std::vector<std::filesystem::path> scope;
  std::optional<int> exit_code;
  const MenuBar* menu = nullptr;
  std::function<void(std::string_view)> menu_chosen;

 private:
  mutable std::mutex mutex_;
  std::vector<EmittedEvent> events_;
  std::chrono::milliseconds now_{0};
  std::vector<std::pair<std::chrono::milliseconds, std::function<void()>>> timers_;
};

// A call whose answer the test can wait for.
struct RecordedCall {
  Call call;
  std::shared_ptr<std::promise<Reply>> promise;
  std::future<Reply> reply;
};

RecordedCall record_call(std::string command, Json args, std::string window = "main");

}  // namespace hv::test

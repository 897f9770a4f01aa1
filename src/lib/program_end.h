// How the program ends when the user quits or the program restarts itself: the pages that hold their
// window's closes (they do while Composer saves are pending) are asked to finish those saves first, as
// a close would let them, and the event loop ends once every one has let go, or its window has gone,
// or the shared wait has passed, whichever comes first. Everything here runs on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "lib/platform.h"

namespace hv {

class ProgramEnd {
 public:
  // The longest the end waits for pending saves in all, whatever they answer: as long as a close waits.
  static constexpr std::chrono::milliseconds save_wait{5'000};

  // Starts the end: `ask` is called for each window of `holding`, and `end` once, at once when there
  // are none. A call while an end is under way changes nothing: its windows were asked, and its wait
  // stands.
  void begin(WindowShell& shell, const std::vector<std::string>& holding,
             const std::function<void(std::string_view label)>& ask, std::function<void()> end);
  // A window's page let go of its closes, or the window was destroyed.
  void released(std::string_view label);

 private:
  void finish();

  bool begun_ = false;
  std::set<std::string, std::less<>> waiting_;
  std::function<void()> end_;
};

}  // namespace hv

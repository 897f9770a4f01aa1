// A stand-in for the system browser: instead of showing the authorize page it asks the service for it
// and follows the service's redirect to the program's loopback listener, as a browser would, on a
// thread of its own.
#pragma once

#include <mutex>
#include <thread>
#include <vector>

#include "lib/platform.h"

namespace hv::test {

class FakeBrowser final : public Opener {
 public:
  enum class Mode {
    follow,  // load the address and follow its redirect
    fail,    // no browser can be started
    ignore,  // a browser that opens and is then left alone
  };

  // What the loopback listener answered to one request of the browser.
  struct Visit {
    std::string target;
    int status = 0;  // 0: no answer
    std::string content_type;
    std::string content_length;
    std::string body;
  };

  ~FakeBrowser() override;

  std::optional<std::string> open(std::string_view address) override;

  void set_mode(Mode mode);
  // Before the redirect, ask the listener for "/favicon.ico", as browsers do.
  void set_favicon_first(bool on);
  // Replace the redirect's "state" with another value.
  void set_tamper_state(bool on);

  // Waits until every page that was opened has been followed.
  void settle();
  std::vector<std::string> opened() const;
  std::vector<Visit> visits() const;

 private:
  void follow(std::string address);
  Visit visit_listener(const std::string& redirect_target_or_url);

  mutable std::mutex mutex_;
  Mode mode_ = Mode::follow;
  bool favicon_first_ = false;
  bool tamper_state_ = false;
  std::vector<std::string> opened_;
  std::vector<Visit> visits_;
  std::vector<std::thread> threads_;
};

}  // namespace hv::test

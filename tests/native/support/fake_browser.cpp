#include "support/fake_browser.h"

#include <httplib.h>

#include <regex>

namespace hv::test {
namespace {

struct Address {
  std::string origin;  // scheme://host:port
  std::string target;  // path and query
};

Address split(const std::string& url) {
  const auto start = url.find("://");
  const auto slash = url.find('/', start == std::string::npos ? 0 : start + 3);
  if (slash == std::string::npos) return {url, "/"};
  return {url.substr(0, slash), url.substr(slash)};
}

}  // namespace

FakeBrowser::~FakeBrowser() { settle(); }

std::optional<std::string> FakeBrowser::open(std::string_view address) {
  std::lock_guard lock(mutex_);
  opened_.emplace_back(address);
  switch (mode_) {
    case Mode::fail:
      return "no program is set to open https addresses";
    case Mode::ignore:
      return std::nullopt;
    case Mode::follow:
      threads_.emplace_back([this, url = std::string(address)] { follow(url); });
      return std::nullopt;
  }
  return std::nullopt;
}

FakeBrowser::Visit FakeBrowser::visit_listener(const std::string& url) {
  const Address address = split(url);
  Visit visit{address.target, 0, "", "", ""};
  httplib::Client client(address.origin);
  client.set_url_encode(false);
  if (auto answer = client.Get(address.target)) {
    visit.status = answer->status;
    visit.content_type = answer->get_header_value("Content-Type");
    visit.content_length = answer->get_header_value("Content-Length");
    visit.body = answer->body;
  }
  return visit;
}

void FakeBrowser::follow(std::string url) {
  bool favicon = false;
  bool tamper = false;
  {
    std::lock_guard lock(mutex_);
    favicon = favicon_first_;
    tamper = tamper_state_;
  }
  const Address page = split(url);
  httplib::Client service(page.origin);
  service.set_url_encode(false);
  const auto answer = service.Get(page.target);
  if (!answer || answer->status != 302) return;
  std::string back = answer->get_header_value("Location");
  if (tamper) back = std::regex_replace(back, std::regex("state=[^&]*"), "state=tampered");

  std::vector<Visit> visits;
  if (favicon) visits.push_back(visit_listener(split(back).origin + "/favicon.ico"));
  visits.push_back(visit_listener(back));
  std::lock_guard lock(mutex_);
  visits_.insert(visits_.end(), visits.begin(), visits.end());
}

void FakeBrowser::set_mode(Mode mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

void FakeBrowser::set_favicon_first(bool on) {
  std::lock_guard lock(mutex_);
  favicon_first_ = on;
}

void FakeBrowser::set_tamper_state(bool on) {
  std::lock_guard lock(mutex_);
  tamper_state_ = on;
}

void FakeBrowser::settle() {
  std::vector<std::thread> threads;
  {
    std::lock_guard lock(mutex_);
    threads.swap(threads_);
  }
  for (auto& thread : threads) thread.join();
}

std::vector<std::string> FakeBrowser::opened() const {
  std::lock_guard lock(mutex_);
  return opened_;
}

std::vector<FakeBrowser::Visit> FakeBrowser::visits() const {
  std::lock_guard lock(mutex_);
  return visits_;
}

}  // namespace hv::test

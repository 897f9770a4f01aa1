/*
 * Builds an App whose HTTP requests can be made to fail on purpose, and runs single commands
 * through the program's dispatcher. One fault is held at a time: setting another replaces it,
 * heal() clears it, and send() reads it under the same mutex.
 */
#include "support/test_app.h"

#include "app/dispatcher.h"
#include "server/root_certificates.h"

namespace hv::test {

FaultyHttpClient::FaultyHttpClient(std::string_view roots) : real_(roots) {}

void FaultyHttpClient::fail_requests(std::string url_part, std::string text) {
  std::lock_guard lock(mutex_);
  fault_ = Fault{std::move(url_part), std::move(text), false};
}

void FaultyHttpClient::fail_bodies(std::string url_part, std::string text) {
  std::lock_guard lock(mutex_);
  fault_ = Fault{std::move(url_part), std::move(text), true};
}

void FaultyHttpClient::heal() {
  std::lock_guard lock(mutex_);
  fault_.reset();
}

std::expected<HttpResponse, std::string> FaultyHttpClient::send(const HttpRequest& request) {
  std::optional<Fault> fault;
  {
    std::lock_guard lock(mutex_);
    // The fault is copied so that the mutex isn't held during the transfer. A heal() meanwhile
    // doesn't change a request already under way.
    if (fault_ && request.url.find(fault_->url_part) != std::string::npos) fault = fault_;
  }
  if (fault && !fault->after_head) return std::unexpected(fault->text);
  auto response = real_.send(request);
  if (fault && response) {
    // A 9-byte body keeps its first 4 bytes, and the rest of the response stays as it arrived. A
    // request that really failed keeps its own error.
    response->body.resize(response->body.size() / 2);
    response->body_error = fault->text;
  }
  return response;
}

SessionParts::SessionParts() : http(root_certificates()) {}

TestApp::TestApp(Keychain* keychain)
    : app{shell, runtime, revealer, auth, http, keychain ? *keychain : memory_keychain, browser} {}

Reply TestApp::dispatch(std::string command, Json args) {
  auto recorded = record_call(std::move(command), std::move(args));
  if (!command_dispatcher(app, recorded.call)) return Reply{false, "not handled"};
  return recorded.reply.get();
}

Json api_error_json(std::uint16_t status, std::string_view code, std::string_view message) {
  return {{"status", status}, {"code", code}, {"message", message}};
}

}  // namespace hv::test

// An App for tests: the fake window shell, the real runtime, session and HTTP client (with faults to
// inject), a keychain in memory (or one the test gives) and the stand-in browser.
#pragma once

#include <mutex>
#include <string>

#include "lib/app.h"
#include "lib/call.h"
#include "lib/json.h"
#include "server/auth_state.h"
#include "server/curl_http_client.h"
#include "support/fake_browser.h"
#include "support/fake_revealer.h"
#include "support/fake_shell.h"
#include "support/memory_keychain.h"

namespace hv::test {

// The program's HTTP client, except that requests to chosen addresses fail as if the network had.
class FaultyHttpClient final : public HttpClient {
 public:
  explicit FaultyHttpClient(std::string_view roots);
  // While set, every request whose address contains `url_part` fails with `text` before it is sent.
  void fail_requests(std::string url_part, std::string text);
  // While set, answers to such requests arrive, but their body breaks off with `text`.
  void fail_bodies(std::string url_part, std::string text);
  void heal();

  std::expected<HttpResponse, std::string> send(const HttpRequest& request) override;

 private:
  CurlHttpClient real_;
  std::mutex mutex_;
  struct Fault {
    std::string url_part;
    std::string text;
    bool after_head = false;
  };
  std::optional<Fault> fault_;
};

// The session's parts of an App, also for tests that build their App around a shell of their own:
// App{shell, runtime, revealer, session.auth, session.http, session.memory_keychain, session.browser}.
struct SessionParts {
  SessionParts();

  AuthState auth;
  FaultyHttpClient http;
  MemoryKeychain memory_keychain;
  FakeBrowser browser;
};

class TestApp : public SessionParts {
 public:
  // `keychain`: the keychain to use instead of the one in memory.
  explicit TestApp(Keychain* keychain = nullptr);

  // Dispatches the call as the bridge does and waits for its answer.
  Reply dispatch(std::string command, Json args = Json::object());

  FakeShell shell;
  FakeRevealer revealer;
  Runtime runtime;  // declared after what tasks use, so it waits for them before those go
  App app;
};

// An ApiError as the page receives it.
Json api_error_json(std::uint16_t status, std::string_view code, std::string_view message);

}  // namespace hv::test

// Sign-in end to end through the stand-in browser, restore and sign-out, against the stand-in service.
#include "server/sign_in.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>
#include <regex>

#include "lib/form_urlencoded.h"
#include "lib/unique_fd.h"
#include "server/temp_folder.h"
#include "service_fixture.h"

namespace hv {
namespace {

using test::api_error_json;
using test::AuthorizeAnswer;
using SignInTest = test::ServiceTest;
namespace fs = std::filesystem;

// The loopback port that the authorize address of the browser's first page named.
int listener_port(const test::FakeBrowser& browser) {
  const auto opened = browser.opened();
  if (opened.empty()) return 0;
  const auto redirect = query_param(opened.front(), "redirect_uri").value_or("");
  std::smatch port;
  return std::regex_search(redirect, port, std::regex(R"(:(\d+)/callback$)")) ? std::stoi(port[1]) : 0;
}

bool port_is_closed(int port) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(1);
  return !client.Get("/callback");
}

TEST_F(SignInTest, SignsInThroughTheBrowserAndTheLoopbackListener) {
  t.browser.set_favicon_first(true);
  const Reply reply = t.dispatch("auth_sign_in", {{"server", " " + service.origin() + "/some/page "}});
  ASSERT_TRUE(reply.ok) << reply.value.dump();
  EXPECT_TRUE(reply.value.is_null());
  t.browser.settle();

  // The authorize address: the eight parameters, and values of the right form.
  const auto opened = t.browser.opened();
  ASSERT_EQ(opened.size(), 1u);
  const std::string& address = opened.front();
  EXPECT_TRUE(address.starts_with(service.origin() + "/desktop/authorize?response_type=code&client_id=halvanto-desktop"
                                                     "&code_challenge="));
  const std::regex form(
      R"(.*&code_challenge=[A-Za-z0-9_-]{43}&code_challenge_method=S256&redirect_uri=http%3A%2F%2F127\.0\.0\.1%3A\d+%2Fcallback)"
      R"(&state=[A-Za-z0-9_-]{22}&device_name=[^&]*&platform=macos)");
  EXPECT_TRUE(std::regex_match(address, form)) << address;
  EXPECT_EQ(query_param(address, "device_name"), device_name(host_name()));

  // The browser's favicon request got 404; the callback got the page.
  const auto visits = t.browser.visits();
  ASSERT_EQ(visits.size(), 2u);
  EXPECT_EQ(visits[0].target, "/favicon.ico");
  EXPECT_EQ(visits[0].status, 404);
  EXPECT_EQ(visits[0].content_length, "0");
  EXPECT_EQ(visits[1].status, 200);
  EXPECT_EQ(visits[1].content_type, "text/html; charset=utf-8");
  EXPECT_EQ(visits[1].content_length, "370");
  EXPECT_EQ(visits[1].body.size(), 370u);
  EXPECT_NE(visits[1].body.find("<h1 style=\"font-size:20px;font-weight:600\">Signed in</h1>"), std::string::npos);

  // The service checked the verifier against the challenge; the token request carried no authorization.
  const auto exchanges = service.requests_to("/api/v1/auth/token");
  ASSERT_EQ(exchanges.size(), 1u);
  EXPECT_EQ(exchanges[0].authorization, "");
  const auto body = Json::parse(exchanges[0].body);
  EXPECT_EQ(body["grantType"], "authorization_code");
  EXPECT_EQ(body["codeVerifier"].get<std::string>().size(), 86u);
  EXPECT_EQ(body["redirectUri"], "http://127.0.0.1:" + std::to_string(listener_port(t.browser)) + "/callback");

  EXPECT_TRUE(t.memory_keychain.secret(service.origin()));
  EXPECT_TRUE(request("GET", "/api/v1/echo").ok);
  EXPECT_TRUE(port_is_closed(listener_port(t.browser)));
}

TEST_F(SignInTest, RefusedAndMismatchedCallbacks) {
  struct Case {
    AuthorizeAnswer answer;
    bool tampered;
    Json error;
  };
  const Case cases[] = {
      {AuthorizeAnswer::denied, false, api_error_json(403, "access_denied", "Sign-in was cancelled.")},
      {AuthorizeAnswer::denied, true, api_error_json(0, "state", "Sign-in didn't match. Try again.")},
      {AuthorizeAnswer::code, true, api_error_json(0, "state", "Sign-in didn't match. Try again.")},
      {AuthorizeAnswer::no_code, false, api_error_json(0, "callback", "No sign-in code came back.")},
      {AuthorizeAnswer::empty_error, false, api_error_json(403, "", "Sign-in failed.")},
  };
  for (const Case& c : cases) {
    service.set_authorize_answer(c.answer);
    t.browser.set_tamper_state(c.tampered);
    const Reply reply = t.dispatch("auth_sign_in", {{"server", service.origin()}});
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.value, c.error);
    t.browser.settle();
  }
  EXPECT_EQ(service.count("/api/v1/auth/token"), 0u);
  EXPECT_EQ(t.memory_keychain.size(), 0u);
  EXPECT_EQ(t.auth.lock()->server, "");
}

TEST_F(SignInTest, TheWaitEndsAfterItsTime) {
  t.browser.set_mode(test::FakeBrowser::Mode::ignore);
  const Status result = sign_in(t.app, service.origin(), std::chrono::milliseconds(300));
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error(), (ApiError{0, "timeout", "Sign-in timed out. Try again.", std::nullopt}));
  EXPECT_TRUE(port_is_closed(listener_port(t.browser)));
}

TEST_F(SignInTest, NoBrowserFailsAtOnceAndFreesThePort) {
  t.browser.set_mode(test::FakeBrowser::Mode::fail);
  const Reply reply = t.dispatch("auth_sign_in", {{"server", service.origin()}});
  EXPECT_EQ(reply.value, api_error_json(0, "browser", "no program is set to open https addresses"));
  EXPECT_TRUE(port_is_closed(listener_port(t.browser)));
}

TEST_F(SignInTest, OtherRequestsToTheListenerAreAnswered404AndTheWaitGoesOn) {
  t.browser.set_mode(test::FakeBrowser::Mode::ignore);
  auto result =
      std::async(std::launch::async, [this] { return sign_in(t.app, service.origin(), std::chrono::seconds(20)); });
  while (listener_port(t.browser) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  httplib::Client listener("127.0.0.1", listener_port(t.browser));
  const auto other = listener.Get("/callbac");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->status, 404);
  // A target that only begins with "/callback" still counts; its missing state does not match.
  const auto callback = listener.Get("/callbackwards?code=abcdefghijklmnopqrstu");
  ASSERT_TRUE(callback);
  EXPECT_EQ(callback->status, 200);
  const Status signed_in = result.get();
  ASSERT_FALSE(signed_in);
  EXPECT_EQ(signed_in.error().code, "state");
}

// A browser's speculative connection that never sends a request must not hold the listener: it
// is answered 404 once its read time-out (5 s) has passed, and the callback behind it still counts.
TEST_F(SignInTest, ASilentConnectionIsAnswered404AfterItsTimeOutAndTheWaitGoesOn) {
  t.browser.set_mode(test::FakeBrowser::Mode::ignore);
  auto result =
      std::async(std::launch::async, [this] { return sign_in(t.app, service.origin(), std::chrono::seconds(30)); });
  while (listener_port(t.browser) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));

  UniqueFd silent(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<uint16_t>(listener_port(t.browser)));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(silent.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // accepted first, before the callback

  auto callback = std::async(std::launch::async, [port = listener_port(t.browser)] {
    httplib::Client listener("127.0.0.1", port);
    listener.set_read_timeout(20);
    return listener.Get("/callback?code=abcdefghijklmnopqrstu&state=other");
  });
  std::string answer(128, '\0');
  const ssize_t got = ::read(silent.get(), answer.data(), answer.size());
  ASSERT_GT(got, 0);
  answer.resize(static_cast<std::size_t>(got));
  EXPECT_TRUE(answer.starts_with("HTTP/1.1 404 Not Found\r\n")) << answer;

  const auto page = callback.get();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  const Status signed_in = result.get();
  ASSERT_FALSE(signed_in);
  EXPECT_EQ(signed_in.error().code, "state");
}

TEST_F(SignInTest, ABadAddressOpensNothing) {
  EXPECT_EQ(t.dispatch("auth_sign_in", {{"server", "service.example"}}).value,
            api_error_json(0, "bad_server", "That server address isn't valid."));
  EXPECT_EQ(t.dispatch("auth_sign_in", {{"server", 3}}).value,
            "invalid args `server` for command `auth_sign_in`: invalid type: integer `3`, expected a string");
  EXPECT_TRUE(t.browser.opened().empty());
}

TEST_F(SignInTest, AFailedExchangeOrStoreLeavesTheSessionAsItWas) {
  restore_session();
  const std::string held = access_token();
  test::TestService other;
  t.http.fail_requests(other.origin() + "/api/v1/auth/token", "Connection reset by peer");
  EXPECT_EQ(t.dispatch("auth_sign_in", {{"server", other.origin()}}).value,
            api_error_json(0, "network", "Can't reach Brivan QOR: Connection reset by peer"));
  t.http.heal();
  t.memory_keychain.fail_stores("The keychain is locked. Unlock it and try again.");
  EXPECT_EQ(t.dispatch("auth_sign_in", {{"server", other.origin()}}).value,
            api_error_json(0, "keychain", "The keychain is locked. Unlock it and try again."));
  EXPECT_EQ(t.auth.lock()->server, service.origin());
  EXPECT_EQ(access_token(), held);
}

TEST_F(SignInTest, SigningInElsewhereSwitchesTheSessionAndKeepsTheOldEntry) {
  restore_session();
  test::TestService other;
  ASSERT_TRUE(t.dispatch("auth_sign_in", {{"server", other.origin()}}).ok);
  ASSERT_TRUE(request("GET", "/api/v1/echo").ok);
  EXPECT_EQ(other.count("/api/v1/echo"), 1u);
  EXPECT_EQ(service.count("/api/v1/echo"), 0u);
  EXPECT_TRUE(t.memory_keychain.secret(service.origin()));
  EXPECT_TRUE(t.memory_keychain.secret(other.origin()));
}

TEST_F(SignInTest, RestoreWithoutAStoredTokenRepliesFalse) {
  EXPECT_EQ(t.dispatch("auth_restore", {{"server", service.origin()}}).value, false);
  EXPECT_EQ(t.auth.lock()->server, "");
  EXPECT_TRUE(service.requests().empty());
  EXPECT_EQ(t.dispatch("auth_restore", {{"server", "ftp://x"}}).value,
            api_error_json(0, "bad_server", "The server must use https."));
}

TEST_F(SignInTest, RestoreRefusedByTheServiceRepliesFalse) {
  ASSERT_TRUE(t.memory_keychain.store(build::identifier, service.origin(), "rt-that-the-service-forgot"));
  EXPECT_EQ(t.dispatch("auth_restore", {{"server", service.origin()}}).value, false);
  EXPECT_EQ(t.memory_keychain.secret(service.origin()), std::nullopt);
  EXPECT_EQ(t.auth.lock()->server, service.origin());
}

TEST_F(SignInTest, RestoreWhileUnreachableKeepsTheServerForTheNextCall) {
  ASSERT_TRUE(t.memory_keychain.store(build::identifier, service.origin(), service.new_refresh_token()));
  t.http.fail_requests("/api/v1/auth/refresh", "Could not connect to server");
  EXPECT_EQ(t.dispatch("auth_restore", {{"server", service.origin()}}).value,
            api_error_json(0, "network", "Can't reach Brivan QOR: Could not connect to server"));
  EXPECT_EQ(t.auth.lock()->server, service.origin());
  t.http.heal();
  EXPECT_TRUE(request("GET", "/api/v1/echo").ok);
  t.memory_keychain.fail_finds("The keychain is not available: no Secret Service");
  EXPECT_EQ(t.dispatch("auth_restore", {{"server", service.origin()}}).value,
            api_error_json(0, "keychain", "The keychain is not available: no Secret Service"));
}

// A token of one service is never sent to another, even when restoring the other one fails.
TEST_F(SignInTest, RestoringAnotherServerDropsTheOldToken) {
  restore_session();
  const std::string first_token = access_token();
  test::TestService other;
  ASSERT_TRUE(t.memory_keychain.store(build::identifier, other.origin(), other.new_refresh_token()));
  other.script_refreshes({{503, R"({"error":{"code":"unavailable","message":"Later."}})"}});
  EXPECT_EQ(t.dispatch("auth_restore", {{"server", other.origin()}}).value,
            api_error_json(503, "unavailable", "Later."));
  EXPECT_TRUE(request("GET", "/api/v1/echo").ok);
  for (const auto& seen : other.requests()) EXPECT_NE(seen.authorization, "Bearer " + first_token) << seen.path;
  EXPECT_EQ(other.count("/api/v1/echo"), 1u);
}

TEST_F(SignInTest, SignOutEndsTheSessionEverywhere) {
  restore_session();
  const auto stored = t.memory_keychain.secret(service.origin());
  ASSERT_TRUE(write_temp_file("viewed.pdf", "%PDF"));
  const Reply reply = t.dispatch("auth_sign_out");
  EXPECT_TRUE(reply.ok);
  EXPECT_TRUE(reply.value.is_null());
  EXPECT_EQ(service.revoked_refresh_tokens(), std::vector<std::string>{*stored});
  EXPECT_EQ(service.requests_to("/api/v1/auth/revoke").at(0).authorization, "");
  EXPECT_EQ(t.memory_keychain.secret(service.origin()), std::nullopt);
  EXPECT_FALSE(fs::exists(app_temp_dir()));
  EXPECT_EQ(request("GET", "/api/v1/echo").value, api_error_json(401, "signed_out", "Signed out."));
}

TEST_F(SignInTest, SignOutWhileUnreachableStillForgetsTheToken) {
  restore_session();
  t.http.fail_requests("/api/v1/auth/revoke", "Operation timed out after 120000 milliseconds");
  EXPECT_TRUE(t.dispatch("auth_sign_out").ok);
  EXPECT_EQ(t.memory_keychain.secret(service.origin()), std::nullopt);
  EXPECT_EQ(t.auth.lock()->server, "");
}

TEST_F(SignInTest, SignOutWhileSignedOutSendsNothing) {
  ASSERT_TRUE(write_temp_file("viewed.png", "png"));
  EXPECT_TRUE(t.dispatch("auth_sign_out").ok);
  EXPECT_FALSE(fs::exists(app_temp_dir()));
  EXPECT_TRUE(service.requests().empty());
}

}  // namespace
}  // namespace hv

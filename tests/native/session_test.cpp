// The session: when the access token is used or refreshed, one refresh for many callers, and what a
// refused, failed or malformed refresh leaves behind.
#include "server/session.h"

#include <gtest/gtest.h>

#include <future>

#include "server/auth_state.h"
#include "server/service_call.h"
#include "service_fixture.h"

namespace hv {
namespace {

using test::api_error_json;
using SessionTest = test::ServiceTest;

constexpr std::string_view refresh_path = "/api/v1/auth/refresh";

TEST_F(SessionTest, ATokenIsUsedWhileMoreThanThirtySecondsAreLeft) {
  service.set_lifetimes({31});
  restore_session();
  ASSERT_TRUE(request("GET", "/api/v1/echo").ok);
  EXPECT_EQ(service.count(refresh_path), 1u) << "a token with 31 s left is used";

  service.set_lifetimes({30});
  restore_session();
  const std::string due = access_token();
  ASSERT_TRUE(request("GET", "/api/v1/echo").ok);
  EXPECT_EQ(service.count(refresh_path), 3u) << "a token with 30 s left is refreshed first";
  EXPECT_NE(service.requests_to("/api/v1/echo").back().authorization, "Bearer " + due);
}

TEST_F(SessionTest, AShortLifetimeRefreshesOnEveryCall) {
  service.set_lifetimes({5, 5, 5});
  restore_session();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(request("GET", "/api/v1/echo").ok);
  EXPECT_EQ(service.count(refresh_path), 3u);
}

TEST_F(SessionTest, ConcurrentCallsWithADueTokenShareOneRefresh) {
  service.set_lifetimes({5});
  restore_session();
  service.set_refresh_delay(std::chrono::milliseconds(300));
  std::vector<std::future<Reply>> replies;
  for (int i = 0; i < 10; ++i)
    replies.push_back(std::async(std::launch::async, [this] { return request("GET", "/api/v1/echo"); }));
  for (auto& reply : replies) EXPECT_TRUE(reply.get().ok);

  EXPECT_EQ(service.count(refresh_path), 2u) << "one for the restore, one for the ten calls";
  const auto calls = service.requests_to("/api/v1/echo");
  ASSERT_EQ(calls.size(), 10u);
  for (const auto& call : calls) EXPECT_EQ(call.authorization, "Bearer " + access_token());
}

TEST_F(SessionTest, ARefusedRefreshDeletesTheEntryAndLaterCallsSendNothing) {
  ASSERT_TRUE(t.memory_keychain.store(build::identifier, "https://other.example", "other-refresh-token"));
  service.set_lifetimes({5});
  restore_session();
  service.script_refreshes({{401, R"({"error":{"code":"invalid_token","message":"Gone."}})"}});

  EXPECT_EQ(request("GET", "/api/v1/echo").value, api_error_json(401, "signed_out", "Signed out."));
  EXPECT_EQ(t.memory_keychain.secret(service.origin()), std::nullopt);
  EXPECT_EQ(t.memory_keychain.secret("https://other.example"), "other-refresh-token");
  EXPECT_EQ(t.auth.lock()->server, service.origin());

  const std::size_t before = service.requests().size();
  EXPECT_EQ(request("GET", "/api/v1/echo").value, api_error_json(401, "signed_out", "Signed out."));
  EXPECT_EQ(service.requests().size(), before);
}

TEST_F(SessionTest, AFailedRefreshKeepsTheSessionForTheNextCall) {
  service.set_lifetimes({5});
  restore_session();
  const auto stored = t.memory_keychain.secret(service.origin());
  service.script_refreshes({{503, R"({"error":{"code":"unavailable","message":"Down for maintenance."}})"}});

  EXPECT_EQ(request("GET", "/api/v1/echo").value, api_error_json(503, "unavailable", "Down for maintenance."));
  EXPECT_EQ(t.memory_keychain.secret(service.origin()), stored);
  ASSERT_TRUE(request("GET", "/api/v1/echo").ok);
  const auto refreshes = service.requests_to(refresh_path);
  ASSERT_EQ(refreshes.size(), 3u);
  EXPECT_EQ(refreshes[1].body, refreshes[2].body) << "the same stored refresh token is tried again";
  EXPECT_NE(t.memory_keychain.secret(service.origin()), stored) << "and then replaced by the rotated one";
}

TEST_F(SessionTest, MalformedTokenAnswersChangeNothing) {
  const std::pair<std::string, std::string> answers[] = {
      {"not json", "The service's answer is not JSON (error at byte 2)."},
      {"", "The service's answer is empty."},
      {"[]", "The token answer is not a JSON object."},
      {R"({"accessToken":"a1","expiresIn":60})", "The token answer has no text `refreshToken`."},
      {R"({"accessToken":"a1","refreshToken":"r1","expiresIn":"60"})",
       "The token answer has no whole number of seconds `expiresIn`."},
      {R"({"accessToken":"a1","refreshToken":"r1","expiresIn":-1})",
       "The token answer has no whole number of seconds `expiresIn`."},
      {R"({"accessToken":"a1","refreshToken":"r1","expiresIn":1.5})",
       "The token answer has no whole number of seconds `expiresIn`."},
      {R"({"accessToken":"a 1","refreshToken":"r1","expiresIn":60})",
       "The token answer has no usable token in `accessToken`."},
      {R"({"accessToken":"a1\r\nX-Evil: 1","refreshToken":"r1","expiresIn":60})",
       "The token answer has no usable token in `accessToken`."},
      {R"({"accessToken":"a1","refreshToken":"","expiresIn":60})",
       "The token answer has no usable token in `refreshToken`."},
      {R"({"accessToken":"SECRET-ACCESS","refreshToken":"SECRET-REFRESH)",
       "The service's answer is not JSON (error at byte 62)."},
      {std::string(2 << 20, ' '), "the answer is larger than 1 MiB"},
  };
  service.set_lifetimes({5});
  restore_session();
  const auto stored = t.memory_keychain.secret(service.origin());
  const std::string held = access_token();
  for (const auto& [body, message] : answers) {
    service.script_refreshes({{200, body}});
    const Reply reply = request("GET", "/api/v1/echo");
    EXPECT_EQ(reply.value, api_error_json(0, "bad_response", message)) << body.substr(0, 80);
    EXPECT_EQ(t.memory_keychain.secret(service.origin()), stored);
    EXPECT_EQ(access_token(), held);
  }
}

TEST_F(SessionTest, AKeychainThatCannotWriteKeepsTheOldToken) {
  service.set_lifetimes({5});
  restore_session();
  const std::string held = access_token();
  t.memory_keychain.fail_stores("The keychain is locked. Unlock it and try again.");
  EXPECT_EQ(request("GET", "/api/v1/echo").value,
            api_error_json(0, "keychain", "The keychain is locked. Unlock it and try again."));
  EXPECT_EQ(access_token(), held);
  EXPECT_EQ(t.auth.lock()->server, service.origin());
}

TEST_F(SessionTest, AHugeLifetimeIsCapped) {
  service.set_lifetimes({18446744073709551615ull});
  restore_session();
  ASSERT_TRUE(request("GET", "/api/v1/echo").ok);
  EXPECT_EQ(service.count(refresh_path), 1u);
  EXPECT_GT(t.auth.lock()->token->expires, UptimeClock::now() + std::chrono::hours(24 * 300));
}

TEST_F(SessionTest, SignedOutCallsSendNothing) {
  EXPECT_EQ(request("GET", "/api/v1/echo").value, api_error_json(401, "signed_out", "Signed out."));
  EXPECT_TRUE(service.requests().empty());
}

// What the transfers build on: the session's server and token on an unsent request.
TEST_F(SessionTest, AnAuthorizedRequestCarriesTheSession) {
  EXPECT_EQ(authorized_request(t.app, "POST", "/api/v1/uploads").error(), signed_out());
  restore_session();
  const auto request = authorized_request(t.app, "POST", "/api/v1/uploads");
  ASSERT_TRUE(request);
  EXPECT_EQ(request->method, "POST");
  EXPECT_EQ(request->url, service.origin() + "/api/v1/uploads");
  ASSERT_EQ(request->headers.size(), 1u);
  EXPECT_EQ(request->headers[0].name, "authorization");
  EXPECT_EQ(request->headers[0].value, "Bearer " + access_token());
  EXPECT_FALSE(request->body);
}

// The program's end waits on the session: a refresh that the service has answered with a new refresh
// token, cut off before the keychain holds it, would leave a used-up one there.
TEST_F(SessionTest, SettlingWaitsForARefreshUnderWayToStoreItsNewToken) {
  service.set_lifetimes({5});
  restore_session();
  const auto before = t.memory_keychain.secret(service.origin());
  service.set_refresh_delay(std::chrono::milliseconds(300));
  auto call = std::async(std::launch::async, [this] { return request("GET", "/api/v1/echo"); });
  // The service has the second refresh: the call holds the session while it waits for the answer.
  while (service.count(refresh_path) < 2) std::this_thread::yield();
  EXPECT_TRUE(t.auth.settle_within(std::chrono::minutes(1)));
  const auto after = t.memory_keychain.secret(service.origin());
  EXPECT_NE(after, before) << "the keychain holds the token the second refresh brought";
  EXPECT_TRUE(call.get().ok);
  // and that token is the live one: another start restores with it
  const Reply restored = t.dispatch("auth_restore", {{"server", service.origin()}});
  EXPECT_EQ(restored.value, true);
}

TEST(AuthState, SettlingAnswersAtOnceWhenFreeAndGivesUpWhileTheLockIsHeld) {
  AuthState auth;
  EXPECT_TRUE(auth.settle_within(std::chrono::milliseconds(0)));
  {
    const auto held = auth.lock();
    EXPECT_FALSE(auth.settle_within(std::chrono::milliseconds(20)));
  }
  EXPECT_TRUE(auth.settle_within(std::chrono::milliseconds(0)));
}

TEST(TokenResponse, ReadsTheThreeKeysAndIgnoresTheRest) {
  const auto answer = parse_token_response(
      R"({"tokenType":"Bearer","accessToken":"at.1","expiresIn":900,"refreshToken":"rt~2","deviceSessionId":"d"})");
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->access_token, "at.1");
  EXPECT_EQ(answer->refresh_token, "rt~2");
  EXPECT_EQ(answer->expires_in, 900u);
}

}  // namespace
}  // namespace hv

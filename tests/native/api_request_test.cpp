// `api_request` and `api_meta` against the stand-in service: what goes on the wire, and how every
// kind of answer comes back.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <future>

#include "lib/form_urlencoded.h"
#include "lib/unique_fd.h"
#include "service_fixture.h"

namespace hv {
namespace {

using test::api_error_json;
using ApiRequestTest = test::ServiceTest;

// A resource path that answers with this status, body and (when given) content type.
std::string answer_path(int status, std::string_view body, std::optional<std::string_view> type = std::nullopt) {
  // The body travels in the query, so it is form-encoded; a raw "&" or "#" in it would otherwise
  // cut it short.
  std::string path = "/api/v1/answer/" + std::to_string(status) + "?body=" + form_encode(body);
  if (type) path += "&type=" + form_encode(*type);
  return path;
}

// Takes one request on a loopback port as raw bytes (the stand-in service refuses methods it does not
// know) and answers it with an empty JSON object.
class RawCapture {
 public:
  // Listens before it returns, so a client may connect at once: the connection waits in the queue
  // until the thread accepts it.
  RawCapture() : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The zeroed address leaves the port at 0, so the system picks a free one; getsockname then
    // reads it back for origin().
    socklen_t length = sizeof address;
    ::bind(socket_.get(), reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(socket_.get(), 1);
    ::getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Accepting runs on its own thread because the test's thread is busy sending the request and
    // waiting for the answer.
    head_ = std::async(std::launch::async, [this] {
      UniqueFd connection(::accept(socket_.get(), nullptr, nullptr));
      std::string head;
      char buffer[4096];
      // One recv may return only part of the head, so the search covers all that has arrived. A
      // closed connection or an error ends the loop with what there is.
      while (head.find("\r\n\r\n") == std::string::npos) {
        const ssize_t n = ::recv(connection.get(), buffer, sizeof buffer, 0);
        if (n <= 0) break;
        head.append(buffer, static_cast<std::size_t>(n));
      }
      // The length of 2 covers the "{}" body, and the close header tells the client not to reuse a
      // connection that ends here.
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}";
      ::send(connection.get(), answer.data(), answer.size(), MSG_NOSIGNAL);
      return head;
    });
  }
  std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }
  // Waits until a request has been read. Call it once: get() empties the future.
  std::string head() { return head_.get(); }

 private:
  UniqueFd socket_;
  int port_ = 0;
  // Declared last, so it is destroyed first: the destructor of a future from std::async waits for
  // the thread, which still uses the socket above. A request must therefore reach the port, or
  // that wait does not end.
  std::future<std::string> head_;
};

TEST_F(ApiRequestTest, NonStandardMethodsAreSentUnchanged) {
  RawCapture capture;
  {
    // The session is set by hand because the capture answers just one connection and cannot serve
    // a sign-in. The token has an hour left. The block ends the lock before the request is made.
    auto locked = t.auth.lock();
    locked->server = capture.origin();
    locked->token = AccessToken{"token-1", UptimeClock::now() + std::chrono::hours(1)};
  }
  EXPECT_EQ(request("purge", "/api/v1/cache/x?y=1").value, Json::object());
  const std::string head = capture.head();
  // The method is sent in upper case although it was given in lower case, and the query stays on
  // the path.
  EXPECT_TRUE(head.starts_with("PURGE /api/v1/cache/x?y=1 HTTP/1.1\r\n")) << head;
  EXPECT_NE(head.find("\r\nauthorization: Bearer token-1\r\n"), std::string::npos) << head;
  EXPECT_NE(head.find("\r\nUser-Agent: Halvanto-Desktop/0.1.31 (macos)\r\n"), std::string::npos) << head;
  // A request without a body must not announce one.
  for (const char* absent : {"Content-Type", "Content-Length", "Expect"}) {
    EXPECT_EQ(head.find(absent), std::string::npos) << absent << " in " << head;
  }
}

TEST_F(ApiRequestTest, MethodsBodiesAndHeadersOnTheWire) {
  restore_session();
  struct Case {
    const char* method;
    Json body;
    // Leaves the body out of the arguments altogether, as opposed to passing null.
    bool absent;
    const char* sent;
    Json echoed_body;
    Json content_type;
  };
  // An absent body and a null one both send nothing, not even a content type, whatever the method.
  // An empty object is a real body and is sent as JSON. The echoed text with its umlaut shows that
  // UTF-8 survives the round trip.
  const Case cases[] = {
      {"get", nullptr, true, "GET", nullptr, nullptr},
      {"Get", nullptr, false, "GET", nullptr, nullptr},
      {"post", Json::object(), false, "POST", Json::object(), "application/json"},
      {"patch", {{"name", "Grüße"}}, false, "PATCH", {{"name", "Grüße"}}, "application/json"},
      {"delete", nullptr, false, "DELETE", nullptr, nullptr},
      {"put", Json::array({1, 2}), false, "PUT", Json::array({1, 2}), "application/json"},
  };
  for (const Case& c : cases) {
    Json args = {{"method", c.method}, {"path", "/api/v1/echo/x"}};
    if (!c.absent) args["body"] = c.body;
    const Reply reply = t.dispatch("api_request", args);
    ASSERT_TRUE(reply.ok) << c.method << ": " << reply.value.dump();
    EXPECT_EQ(reply.value["method"], c.sent);
    EXPECT_EQ(reply.value["body"], c.echoed_body) << c.method;
    EXPECT_EQ(reply.value["contentType"], c.content_type) << c.method;
  }
  // The echo answers do not include these headers, so they are read from the requests the service
  // recorded.
  for (const auto& seen : service.requests_to("/api/v1/echo/x")) {
    EXPECT_EQ(seen.authorization, "Bearer " + access_token());
    EXPECT_EQ(seen.user_agent, "Halvanto-Desktop/0.1.31 (macos)");
  }
}

TEST_F(ApiRequestTest, SuccessAnswers) {
  restore_session();
  EXPECT_EQ(request("GET", answer_path(200, R"({"matters":[]})")).value, (Json{{"matters", Json::array()}}));
  // An answer need not be an object: a bare number is valid JSON and is passed on.
  EXPECT_EQ(request("GET", answer_path(201, "7")).value, 7);
  // An empty body counts as null with status 204, while the same empty body with status 200 is an
  // error.
  const Reply empty204 = request("GET", answer_path(204, ""));
  EXPECT_TRUE(empty204.ok);
  EXPECT_TRUE(empty204.value.is_null());
  EXPECT_EQ(request("GET", answer_path(200, "")).value,
            api_error_json(0, "bad_response", "The service's answer is empty."));
  EXPECT_EQ(request("GET", answer_path(200, "<html>")).value,
            api_error_json(0, "bad_response", "The service's answer is not JSON (error at byte 1)."));
  // 512 levels are the deepest accepted, so 512 passes and 513 is the first to fail.
  EXPECT_TRUE(request("GET", "/api/v1/deep/500").ok);
  EXPECT_TRUE(request("GET", "/api/v1/deep/512").ok);
  for (const int depth : {513, 600}) {
    EXPECT_EQ(request("GET", "/api/v1/deep/" + std::to_string(depth)).value,
              api_error_json(0, "bad_response", "The service's answer nests deeper than 512 levels."))
        << depth;
  }
  // 64 << 20 is 67,108,864 bytes, and one more byte goes over the limit.
  EXPECT_EQ(request("GET", "/api/v1/big/" + std::to_string((64 << 20) + 1)).value,
            api_error_json(0, "bad_response", "the answer is larger than 64 MiB"));
}

TEST_F(ApiRequestTest, ErrorAnswers) {
  restore_session();
  // Adds the field even when the value is null, since a null field and a missing one compare as
  // different.
  const auto with_duplicate = [](Json error, Json duplicate) {
    error["duplicateOf"] = std::move(duplicate);
    return error;
  };
  // The code "duplicate" always yields the field, null when the service sends none, while
  // "conflict" drops it even when it was sent. An error body of another shape, such as HTML, a
  // numeric code or a plain string, is replaced by a general message with the status. A 302 is
  // reported as an error like the rest, not followed.
  const std::pair<std::string, Json> cases[] = {
      {answer_path(409, R"({"error":{"code":"duplicate","message":"Already there."},"duplicateOf":{"id":"E-1"}})"),
       with_duplicate(api_error_json(409, "duplicate", "Already there."), {{"id", "E-1"}})},
      {answer_path(409, R"({"error":{"code":"duplicate","message":"Already there."}})"),
       with_duplicate(api_error_json(409, "duplicate", "Already there."), nullptr)},
      {answer_path(409, R"({"error":{"code":"conflict","message":"Changed."},"duplicateOf":"E-1"})"),
       api_error_json(409, "conflict", "Changed.")},
      {answer_path(404, R"({"error":{"code":"missing","message":"Nothing here."}})"),
       api_error_json(404, "missing", "Nothing here.")},
      {answer_path(500, "<html><body>Oops</body></html>", "text/html"),
       api_error_json(500, "http", "The server answered 500.")},
      {answer_path(502, ""), api_error_json(502, "http", "The server answered 502.")},
      {answer_path(400, R"({"error":{"code":5,"message":null}})"),
       api_error_json(400, "http", "The server answered 400.")},
      {answer_path(422, R"({"error":"bad"})"), api_error_json(422, "http", "The server answered 422.")},
      {answer_path(302, ""), api_error_json(302, "http", "The server answered 302.")},
  };
  for (const auto& [path, error] : cases) EXPECT_EQ(request("GET", path).value, error) << path;
}

TEST_F(ApiRequestTest, A401IsRetriedOnceAfterARefresh) {
  restore_session();
  service.expire_access_tokens();
  const Reply retried = request("GET", "/api/v1/echo");
  ASSERT_TRUE(retried.ok) << retried.value.dump();
  EXPECT_EQ(service.count("/api/v1/auth/refresh"), 2u);
  // The echo path is asked twice: the request refused with 401, then its repeat.
  EXPECT_EQ(service.count("/api/v1/echo"), 2u);

  service.expire_access_tokens();
  // The service now refuses the refresh as well, so there is no new token to retry with and the
  // caller is told that the session is over.
  service.script_refreshes({{401, R"({"error":{"code":"invalid_token","message":"No."}})"}});
  EXPECT_EQ(request("GET", "/api/v1/echo").value, api_error_json(401, "signed_out", "Signed out."));

  restore_session();
  // This path answers 401 whatever the token, so a refresh cannot help. The service's own error
  // must come back, not the signed-out one. The count further down names the path without its
  // query.
  const std::string always_401 = answer_path(401, R"({"error":{"code":"unauthorized","message":"Not you."}})");
  EXPECT_EQ(request("GET", always_401).value, api_error_json(401, "unauthorized", "Not you."));
  EXPECT_EQ(service.count("/api/v1/answer/401"), 2u) << "sent once more after the refresh, then no more";
}

TEST_F(ApiRequestTest, RefusedBeforeAnythingIsSent) {
  restore_session();
  // Taken after the session is restored, so that requests made for that do not count; the same
  // number at the end shows that none of the calls reached the service.
  const std::size_t before = service.requests().size();
  EXPECT_EQ(request("GET", "/api/v1/../auth/revoke").value,
            api_error_json(0, "bad_path", "Only Desktop API paths are allowed."));
  EXPECT_EQ(request("GET", "/api/v1/%2e%2e/meta").value,
            api_error_json(0, "bad_path", "Only Desktop API paths are allowed."));
  EXPECT_EQ(request("GE T", "/api/v1/echo").value, api_error_json(0, "bad_method", "Unknown method."));
  EXPECT_EQ(request("", "/api/v1/echo").value, api_error_json(0, "bad_method", "Unknown method."));
  // A missing argument is refused with a plain string instead of an error object with status and
  // code.
  EXPECT_EQ(t.dispatch("api_request", {{"path", "/api/v1/echo"}}).value,
            "invalid args `method` for command `api_request`: command api_request missing required key method");
  EXPECT_EQ(service.requests().size(), before);
}

TEST_F(ApiRequestTest, TransportFailures) {
  restore_session();
  // The client's own text must appear unchanged after the fixed opening. Status 0 tells the caller
  // that no HTTP answer came back.
  t.http.fail_requests("/api/v1/echo", "Failed to connect to 127.0.0.1 port 9: Connection refused");
  EXPECT_EQ(request("GET", "/api/v1/echo").value,
            api_error_json(0, "network",
                           "Can't reach Brivan QOR: Failed to connect to 127.0.0.1 port 9: Connection refused"));
  // Lifts the failure set above, so that the next error comes from the space in the path alone.
  t.http.heal();
  // The joined address is parsed only when sent: an invalid one is a transport failure.
  const Reply invalid = request("GET", "/api/v1/echo x");
  EXPECT_EQ(invalid.value["code"], "network");
  // Only the opening is compared; the reason after it is left open.
  EXPECT_TRUE(invalid.value["message"].get<std::string>().starts_with("Can't reach Brivan QOR: "))
      << invalid.value.dump();
}

TEST_F(ApiRequestTest, MetaIsPublic) {
  restore_session();
  // Only the origin of the given server is used: the extra path is dropped, and the request
  // arrives at /api/v1/meta itself. It carries no token even though a session is active.
  const Reply meta = t.dispatch("api_meta", {{"server", service.origin() + "/ignored/path"}});
  EXPECT_EQ(meta.value, (Json{{"apiVersion", 1}, {"minDesktopVersion", "0.1.0"}}));
  EXPECT_EQ(service.requests_to("/api/v1/meta").at(0).authorization, "");
  // Plain http is refused for a named host, while the loopback address below gets past this rule
  // and fails only on connecting.
  EXPECT_EQ(t.dispatch("api_meta", {{"server", "http://service.example"}}).value,
            api_error_json(0, "bad_server", "The server must use https."));
  const Reply closed = t.dispatch("api_meta", {{"server", "http://127.0.0.1:9"}});
  EXPECT_EQ(closed.value["code"], "network");
  EXPECT_EQ(closed.value["status"], 0);
}

}  // namespace
}  // namespace hv

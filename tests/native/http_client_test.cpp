// The program's HTTP client on its own: trust, proxy, time limits, body limits, connection reuse.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "server/curl_http_client.h"
#include "server/root_certificates.h"
#include "service_fixture.h"
#include "support/release_server.h"
#include "support/temp_dir.h"
#include "support/tls_files.h"

namespace hv {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// With 120 s as the default, only the tests that pass a shorter limit are meant to run into it.
HttpRequest get(std::string url, std::chrono::milliseconds timeout = 120s) {
  HttpRequest request;
  request.url = std::move(url);
  request.timeout = timeout;
  return request;
}

// Sets an environment variable for the test's length.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope. The old value is copied into a string because
  // setenv may invalidate the pointer that getenv returned.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  // An empty old_ means the variable did not exist before, which differs from one set to "", so it
  // is removed again.
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Only the pointer is kept, so the name must outlive this object; the string literals passed
  // here do.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(HttpClient, TrustsOnlyItsRootCertificates) {
  const test::TempDir folder("tls");
  const test::TlsFiles files = test::make_self_signed(folder.path());
  test::TestService service(files.certificate_file.string(), files.key_file.string());
  ASSERT_TRUE(service.origin().starts_with("https://127.0.0.1:"));

  CurlHttpClient built_in(root_certificates());
  const auto refused = built_in.send(get(service.origin() + "/api/v1/meta"));
  ASSERT_FALSE(refused);
  EXPECT_NE(refused.error().find("certificate"), std::string::npos) << refused.error();

  // The same client code with the service's certificate as its only root: the exchange goes through.
  CurlHttpClient trusting(files.certificate_pem);
  const auto answered = trusting.send(get(service.origin() + "/api/v1/meta"));
  ASSERT_TRUE(answered) << answered.error();
  EXPECT_EQ(answered->status, 200);
  // Two requests were sent but one is counted: the refused client gave up on the certificate,
  // before its HTTP request could reach the service.
  EXPECT_EQ(service.count("/api/v1/meta"), 1u);

  EXPECT_NE(root_certificates().find("-----BEGIN CERTIFICATE-----"), std::string_view::npos);
}

TEST(HttpClient, FollowsTheProxyVariables) {
  test::TestService proxy;
  const ScopedEnv http_proxy("http_proxy", proxy.origin().c_str());
  const ScopedEnv no_proxy("no_proxy", nullptr);
  const ScopedEnv no_proxy_upper("NO_PROXY", nullptr);
  CurlHttpClient client(root_certificates());
  // Nothing has to listen on the target port, because the client connects to the proxy instead.
  // The 404 below is therefore the proxy's own answer.
  const auto answer = client.send(get("http://127.0.0.1:9/api/v1/meta"));
  ASSERT_TRUE(answer) << answer.error();
  EXPECT_EQ(answer->status, 404);
  const auto seen = proxy.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].path, "http://127.0.0.1:9/api/v1/meta") << "the proxy is asked for the whole address";
}

TEST(HttpClient, TheTimeLimitCoversTheWholeExchange) {
  test::TestService service;
  CurlHttpClient client(root_certificates());
  // The limit runs out before any status arrives, so send gives an error and no answer at all.
  const auto before_answer = client.send(get(service.origin() + "/test/slow/2000", 300ms));
  ASSERT_FALSE(before_answer);
  EXPECT_NE(before_answer.error().find("timed out"), std::string::npos) << before_answer.error();

  // Once the status is in, a timeout no longer fails send: the answer keeps the bytes received so
  // far, "[1,", and body_error holds the reason. A caller has to look at body_error before parsing
  // the body.
  const auto during_body = client.send(get(service.origin() + "/test/slow-body/2000", 300ms));
  ASSERT_TRUE(during_body) << "the answer came, only its body broke off";
  EXPECT_EQ(during_body->status, 200);
  EXPECT_EQ(during_body->body, "[1,");
  ASSERT_TRUE(during_body->body_error);
  EXPECT_NE(during_body->body_error->find("timed out"), std::string::npos) << *during_body->body_error;

  // The same kind of body arrives whole under the default limit, so the cut above comes from the
  // 300 ms and not from the route.
  const auto whole = client.send(get(service.origin() + "/test/slow-body/10"));
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->body, "[1,2]");
  EXPECT_FALSE(whole->body_error);
}

TEST(HttpClient, AnswersLongerThanTheLimitAreCutOff) {
  test::TestService service;
  CurlHttpClient client(root_certificates());
  HttpRequest request = get(service.origin() + "/api/v1/meta");
  request.max_body = 10;
  const auto answer = client.send(request);
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->too_large);
  EXPECT_TRUE(answer->body_error);
  // The bound is checked rather than an exact size, so the client may keep fewer than 10 bytes.
  EXPECT_LE(answer->body.size(), 10u);
}

TEST(HttpClient, RequestsToOneServiceReuseTheirConnection) {
  test::TestService service;
  CurlHttpClient client(root_certificates());
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(client.send(get(service.origin() + "/api/v1/meta")));
  const auto seen = service.requests();
  ASSERT_EQ(seen.size(), 5u);
  // The client's port identifies its connection: five requests from one port came over one
  // connection, while a new connection would normally use another port.
  for (const auto& request : seen) EXPECT_EQ(request.remote_port, seen[0].remote_port);
}

// The service's calls take a redirect as their answer; a request that asks for redirects is led on only
// to https, trusting the same roots there.
TEST(HttpClient, RedirectsAreFollowedOnlyWhenAskedAndOnlyToHttps) {
  const test::TempDir folder("redirect-tls");
  const test::TlsFiles files = test::make_self_signed(folder.path());
  test::ReleaseServer secure(files.certificate_file.string(), files.key_file.string());
  test::ReleaseServer plain;
  // Both servers hold the same manifest, so the status alone tells whether a redirect was
  // followed: 302 if not, 200 if so.
  secure.manifest = plain.manifest = "{}";
  plain.redirects = {{"/redirect/secure", secure.address("/latest.json")},
                     {"/redirect/plain", plain.address("/latest.json")}};
  // Its only root is the secure server's certificate, so the 200 below also depends on these roots
  // being applied at the redirect's target.
  CurlHttpClient client(files.certificate_pem);

  // A failed exchange gives 0, which cannot be mistaken for the 302 or 200 expected below.
  const auto status_of = [&](const std::string& path, long max_redirects) {
    HttpRequest request = get(plain.address(path));
    request.max_redirects = max_redirects;
    const auto answer = client.send(request);
    return answer ? answer->status : 0;
  };
  EXPECT_EQ(status_of("/redirect/secure", 0), 302);
  EXPECT_EQ(status_of("/redirect/secure", 5), 200);
  // Five redirects are allowed, yet the plain http target is not visited; the caller gets the 302
  // itself and not an error.
  EXPECT_EQ(status_of("/redirect/plain", 5), 302);
}

TEST(HttpClient, OnlyHttpAndHttpsAreSpoken) {
  CurlHttpClient client(root_certificates());
  // The file address names a path that exists on Linux, so a client that accepted such addresses
  // would succeed here.
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "gopher://127.0.0.1/"}) {
    EXPECT_FALSE(client.send(get(url))) << url;
  }
}

}  // namespace
}  // namespace hv

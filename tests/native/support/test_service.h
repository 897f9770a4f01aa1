// A stand-in for the service on 127.0.0.1, for the native tests and the benchmark: sign-in (authorize
// page, token, refresh with rotating refresh tokens, revoke), meta, and resources that answer as a test
// asks. It checks what the client sends as the service would, and remembers every request.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hv::test {

struct SeenRequest {
  std::string method;
  std::string path;  // without the query
  std::string query;
  std::string authorization;
  std::string content_type;
  std::string user_agent;
  std::string body;
  int remote_port = 0;  // the client's end of the connection: the same on a reused connection
};

// How the authorize page sends the browser back.
enum class AuthorizeAnswer { code, denied, no_code, empty_error };

class TestService {
 public:
  // Optional TLS: a certificate and key in PEM files (see tls_files.h).
  TestService();
  TestService(const std::string& certificate_file, const std::string& key_file);
  ~TestService();
  TestService(const TestService&) = delete;
  TestService& operator=(const TestService&) = delete;

  std::string origin() const;  // "http://127.0.0.1:PORT" (https with TLS)
  int port() const { return port_; }

  // A live refresh token, as an earlier sign-in on this computer would have left it.
  std::string new_refresh_token();
  void set_authorize_answer(AuthorizeAnswer answer);
  // `expiresIn` of the next token answers, in order; afterwards 3600.
  void set_lifetimes(std::deque<std::uint64_t> seconds);
  // The next refresh requests get these answers (status, body) instead of tokens.
  void script_refreshes(std::deque<std::pair<int, std::string>> answers);
  void set_refresh_delay(std::chrono::milliseconds delay);
  // Every access token given so far stops working: the next resource call gets 401.
  void expire_access_tokens();

  std::vector<SeenRequest> requests() const;
  std::vector<SeenRequest> requests_to(std::string_view path) const;
  std::size_t count(std::string_view path) const;
  std::vector<std::string> revoked_refresh_tokens() const;
  std::set<std::string> access_tokens_given() const;

 private:
  void start();
  // Every route remembers its requests (with their bodies) before it answers.
  void route(std::string_view method, const std::string& pattern, httplib::Server::Handler handler);
  void add_session_routes();
  void add_resource_routes();
  // Streams and uploads add their routes beside these two.

  // Checks the bearer token; answers 401 and gives false when it is not a live access token.
  bool authorized(const httplib::Request& request, httplib::Response& response);
  // A token answer with new tokens; the lock is held.
  std::string issue_tokens();
  void remember(const httplib::Request& request);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  bool tls_ = false;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::vector<SeenRequest> seen_;
  AuthorizeAnswer authorize_answer_ = AuthorizeAnswer::code;
  struct Grant {
    std::string challenge;
    std::string redirect;
  };
  std::map<std::string, Grant> codes_;
  std::set<std::string> refresh_tokens_;
  std::set<std::string> access_tokens_;
  std::set<std::string> all_access_tokens_;
  std::vector<std::string> revoked_;
  std::deque<std::uint64_t> lifetimes_;
  std::deque<std::pair<int, std::string>> scripted_refreshes_;
  std::chrono::milliseconds refresh_delay_{0};
  std::uint64_t serial_ = 0;
};

}  // namespace hv::test

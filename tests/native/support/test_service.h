// A stand-in for the service on 127.0.0.1, for the native tests and the benchmarks: sign-in (authorize
// page, token, refresh with rotating refresh tokens, revoke), meta, resources that answer as a test
// asks, event streams sent in chosen pieces, resumable uploads with faults to inject, and a form
// upload whose exact body is kept. It checks what the client sends as the service would, and
// remembers every request.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace hv::test {

struct SeenRequest {
  std::string method;
  std::string path;  // without the query, decoded
  std::string query;
  std::string target;  // path and query exactly as sent
  std::string authorization;
  std::string content_type;
  std::string accept;
  std::string user_agent;
  std::string body;  // empty for upload chunks, whose bytes the upload keeps
  std::size_t body_size = 0;
  int remote_port = 0;  // the client's end of the connection: the same on a reused connection
};

// An event stream as the stream route sends it: `pieces` one by one, each in a write of its own and a
// moment after the one before, so that they reach the client in separate reads.
struct StreamScript {
  int status = 200;  // not 200: the pieces together are a JSON error body instead
  std::vector<std::string> pieces;
  bool cut_off = false;  // the connection breaks after the last piece instead of the body ending
};

// The steps of a resumable upload, for answers scripted by a test.
enum class UploadStep { start, chunk, status, complete };

// An upload that the service completed.
struct UploadedItem {
  std::string id;
  std::string code;
  std::string matter;
  std::string filename;
  std::string mime_type;
  std::uint64_t size = 0;
  std::string sha256;           // as the client declared it
  std::string received_sha256;  // of the bytes the service put together
  nlohmann::json fields;        // the complete request's body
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

  // The stream that POST "/api/v1/streams/" + name sends.
  void set_stream(const std::string& name, StreamScript script);

  // The next requests of that upload step get these answers (status, body) instead of the service's
  // own; a chunk's bytes are then not taken. Status -1 lets the service answer that request itself,
  // without the faults below.
  void script_upload(UploadStep step, std::deque<std::pair<int, std::string>> answers);
  // The next chunk that would carry the held bytes past `byte` stops there: the bytes before it are
  // kept and the connection is cut without an answer.
  void drop_upload_at(std::uint64_t byte);
  // The next `times` chunks are answered 409 with `current.received` set to `received`: the service
  // cuts what it holds back to that many bytes, as if it had lost the rest, and does not take them.
  void resync_chunks(std::uint64_t received, int times = 1);
  // Empty files are refused at the start, as by the real service, unless this is called.
  void accept_empty_uploads();
  std::vector<UploadedItem> uploaded_items() const;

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
  void add_stream_routes();
  void add_upload_routes();
  void add_form_routes();

  // Checks the bearer token; answers 401 and gives false when it is not a live access token.
  bool authorized(const httplib::Request& request, httplib::Response& response);
  // A token answer with new tokens; the lock is held.
  std::string issue_tokens();
  void remember(const httplib::Request& request, std::optional<std::size_t> kept_body_size = std::nullopt);
  // The scripted answer of the step, if one is left; the lock is held.
  std::optional<std::pair<int, std::string>> scripted(UploadStep step);
  // Cuts the connection of the request after `last_bytes`: the client gets no whole answer.
  void cut_connection(const httplib::Request& request, std::string_view last_bytes = {}) const;
  void on_chunk(const httplib::Request& request, httplib::Response& response, const httplib::ContentReader& read);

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

  std::map<std::string, StreamScript> streams_;
  struct HeldUpload {
    std::string matter;
    std::string filename;
    std::string mime_type;
    std::uint64_t size = 0;
    std::string sha256;
    std::string bytes;  // what the service holds so far
    bool completed = false;
  };
  std::map<std::string, HeldUpload> uploads_;
  std::vector<UploadedItem> items_;
  std::map<UploadStep, std::deque<std::pair<int, std::string>>> scripted_uploads_;
  std::optional<std::uint64_t> drop_at_;
  std::uint64_t resync_to_ = 0;
  int resyncs_left_ = 0;
  bool accept_empty_ = false;
};

}  // namespace hv::test

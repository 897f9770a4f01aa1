/*
 * Runs a real HTTP or HTTPS server on the loopback interface that plays sign-in, API, event
 * streams and uploads for the client under test. Sign-in turns a code into an access and a refresh
 * token, and the access token then opens the API routes. Requests are recorded before their
 * handler runs, except upload chunks, which are recorded once their body has been read. Server
 * threads and the test's own thread share the tokens, scripts, uploads and records, so these are
 * touched under one mutex, which is let go before sleeping or streaming.
 */
#include "support/test_service.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <stdexcept>

namespace hv::test {
namespace {

using nlohmann::json;

constexpr const char* methods[] = {"GET", "POST", "PUT", "PATCH", "DELETE", "OPTIONS"};

// cpp-httplib takes a multipart/form-data body apart itself and keeps none of its bytes; the form route
// must see them exactly, so the content type is set aside under this name before the body is read.
constexpr const char* form_type_header = "X-Test-Form-Content-Type";

// This is 100 * 1024 * 1024 bytes. An upload of exactly this size can be started; one byte more is
// refused with 400.
constexpr std::uint64_t largest_upload = 104'857'600;
// A scripted upload answer that lets the service answer as it would, without any injected fault.
constexpr int pass = -1;

// The client meets this one shape for errors: an "error" object holding "code" and "message". Some
// routes parse the text again to put more fields beside it.
std::string error_body(std::string_view code, std::string_view message) {
  return json{{"error", {{"code", code}, {"message", message}}}}.dump();
}

void answer_json(httplib::Response& response, int status, const std::string& body) {
  response.status = status;
  response.set_content(body, "application/json");
}

// The S256 challenge, computed here on its own so that the client's computation is really checked.
std::string s256(const std::string& verifier) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(verifier.data(), verifier.size(), digest, &length, EVP_sha256(), nullptr);
  // A SHA-256 digest has 32 bytes, which Base64 turns into 44 characters, and EVP_EncodeBlock adds
  // a closing zero byte, so 45 of the 64 are used.
  unsigned char encoded[64];
  const int written = EVP_EncodeBlock(encoded, digest, static_cast<int>(length));
  std::string out(reinterpret_cast<char*>(encoded), static_cast<std::size_t>(written));
  // Plain Base64 becomes the URL-safe form: '+' and '/' are exchanged here and the padding goes
  // next. One '=' is dropped from the 44 characters, leaving the 43 that the authorize route asks
  // of a challenge.
  for (char& c : out) c = c == '+' ? '-' : c == '/' ? '_' : c;
  while (!out.empty() && out.back() == '=') out.pop_back();
  return out;
}

std::string sha256_hex(std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    // The high half of the byte comes first, so 0xAF gives "af". The digits must be lower case,
    // because the result is compared as text with a hash that the start route accepts in lower
    // case only.
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 0x0F];
  }
  return out;
}

std::string random_text(std::size_t length) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device random;
  std::string out;
  // The alphabet has 26 + 26 + 10 = 62 characters. The array's size would be 63, as it counts the
  // closing zero byte, which must not end up in a token.
  for (std::size_t i = 0; i < length; ++i) out += alphabet[random() % 62];
  return out;
}

// Both limits are included and count bytes, not characters: with 1 and 255 a name of 255 bytes
// passes and one of 256 doesn't. A missing key or a value that isn't a string gives false instead
// of an exception.
bool text_between(const json& body, const char* key, std::size_t low, std::size_t high) {
  const auto it = body.find(key);
  return it != body.end() && it->is_string() && it->get<std::string>().size() >= low &&
         it->get<std::string>().size() <= high;
}

}  // namespace

TestService::TestService() : server_(std::make_unique<httplib::Server>()) { start(); }

// The type of server decides whether TLS is spoken; tls_ just picks the scheme that origin()
// reports.
TestService::TestService(const std::string& certificate_file, const std::string& key_file)
    : server_(std::make_unique<httplib::SSLServer>(certificate_file.c_str(), key_file.c_str())), tls_(true) {
  start();
}

// Once this returns, the service accepts connections. The routes are added before listening
// starts, and the order among them matters: httplib takes the first pattern that matches, so the
// catch-all has to come last or it would answer 404 for the real routes too.
void TestService::start() {
  // A connection kept alive holds its worker thread while it is open, and the slow routes sleep in
  // theirs, so the pool must be larger than the number of connections a test has open at once. The
  // server takes ownership of the pool.
  server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
  // With so high a limit the server doesn't close a connection for having carried many requests,
  // so a change of remote_port in the records comes from the client opening another one.
  server_->set_keep_alive_max_count(100000);
  server_->set_keep_alive_timeout(1);  // idle connections go quickly, so stopping is quick
  server_->set_tcp_nodelay(true);      // answers go out at once, not after the peer's delayed acknowledgement
  server_->set_pre_routing_handler([](const httplib::Request& request, httplib::Response&) {
    if (request.get_header_value("Content-Type").starts_with("multipart/form-data")) {
      // The request is the server's own, not a constant: only its header is renamed.
      auto& headers = const_cast<httplib::Request&>(request).headers;
      // The value is copied first because the next line removes the header it comes from.
      const std::string type = request.get_header_value("Content-Type");
      headers.erase("Content-Type");
      headers.emplace(form_type_header, type);
    }
    // Unhandled lets httplib go on to read the body and look for a route; Handled would end the
    // request here.
    return httplib::Server::HandlerResponse::Unhandled;
  });
  add_session_routes();
  add_resource_routes();
  add_stream_routes();
  add_upload_routes();
  add_form_routes();
  // Anything else is remembered too, and not found.
  for (const char* method : methods) {
    route(method, ".*", [](const httplib::Request&, httplib::Response& response) { response.status = 404; });
  }
  // The system picks a free port, so several services can run side by side. Binding is kept apart
  // from listening so that port_ is known before the server thread starts and before a test asks
  // for origin().
  port_ = server_->bind_to_any_port("127.0.0.1");
  if (port_ <= 0) throw std::runtime_error("the test service could not listen on 127.0.0.1");
  thread_ = std::thread([this] { server_->listen_after_bind(); });
  // Until the accept loop runs, stop() would not end it.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// stop() makes listen_after_bind() return, so it has to come before join(), which would otherwise
// wait forever. The join must come before the members go, because the handlers use them through
// this.
TestService::~TestService() {
  server_->stop();
  thread_.join();
}

// There is no slash at the end, so a path such as /api/v1/meta can be appended as it is.
std::string TestService::origin() const {
  return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_);
}

// Recording comes first, so a test can count a request while its answer is still held back, and
// refused requests are counted too. remember() has let the mutex go by the time the handler runs,
// which the handlers need because they lock it themselves. A method outside the six names
// registers nothing.
void TestService::route(std::string_view method, const std::string& pattern, httplib::Server::Handler handler) {
  auto remembered = [this, handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
    remember(request);
    handler(request, response);
  };
  if (method == "GET") server_->Get(pattern, remembered);
  if (method == "POST") server_->Post(pattern, remembered);
  if (method == "PUT") server_->Put(pattern, remembered);
  if (method == "PATCH") server_->Patch(pattern, remembered);
  if (method == "DELETE") server_->Delete(pattern, remembered);
  if (method == "OPTIONS") server_->Options(pattern, remembered);
}

// kept_body_size is for the chunk route, which reads its body through a content reader and leaves
// request.body empty. There seen.body stays empty and body_size alone tells how much was taken.
void TestService::remember(const httplib::Request& request, std::optional<std::size_t> kept_body_size) {
  SeenRequest seen;
  seen.method = request.method;
  seen.path = request.path;
  seen.target = request.target;
  seen.authorization = request.get_header_value("Authorization");
  seen.content_type =
      request.get_header_value(request.has_header(form_type_header) ? form_type_header : "Content-Type");
  seen.accept = request.get_header_value("Accept");
  seen.user_agent = request.get_header_value("User-Agent");
  seen.body = request.body;
  seen.body_size = kept_body_size.value_or(request.body.size());
  seen.remote_port = request.remote_port;
  // The query is kept as it was sent, still percent-encoded, from the first '?' on: "/a?x=%20"
  // gives "x=%20". Without a '?' it stays empty.
  const auto mark = request.target.find('?');
  if (mark != std::string::npos) seen.query = request.target.substr(mark + 1);
  std::lock_guard lock(mutex_);
  seen_.push_back(std::move(seen));
}

// The caller must hold mutex_; this doesn't lock. Each call uses one serial number for the whole
// set, so the seventh number gives "at7.", "rt7." and "ds7", and a failing test shows which tokens
// belong together.
std::string TestService::issue_tokens() {
  // Scripted lifetimes are used up one per call. After set_lifetimes({5}) the first set of tokens
  // says 5 seconds and the next says 3600. The number is only told to the client: the service
  // itself goes on accepting the token until expire_access_tokens().
  const std::uint64_t lifetime = lifetimes_.empty() ? 3600 : lifetimes_.front();
  if (!lifetimes_.empty()) lifetimes_.pop_front();
  ++serial_;
  const std::string access = "at" + std::to_string(serial_) + "." + random_text(24);
  const std::string refresh = "rt" + std::to_string(serial_) + "." + random_text(32);
  access_tokens_.insert(access);
  // This second set isn't emptied when tokens expire, so a test can still look for an old token,
  // for instance in output where none may appear.
  all_access_tokens_.insert(access);
  refresh_tokens_.insert(refresh);
  return json{{"tokenType", "Bearer"},
              {"accessToken", access},
              {"accessTokenExpiresAt", "2030-01-01T00:00:00Z"},
              {"expiresIn", lifetime},
              {"refreshToken", refresh},
              {"refreshTokenExpiresAt", "2030-02-01T00:00:00Z"},
              {"deviceSessionId", "ds" + std::to_string(serial_)}}
      .dump();
}

void TestService::add_session_routes() {
  route("GET", "/desktop/authorize", [this](const httplib::Request& request, httplib::Response& response) {
    const auto param = [&](const char* name) { return request.get_param_value(name); };
    static const std::regex loopback(R"(http://127\.0\.0\.1:\d+/callback)");
    // A challenge has 43 characters because that is the length of an unpadded URL-safe Base64
    // SHA-256. The redirect must match the loopback pattern as a whole, with a port, so a longer
    // path or an added query is refused. device_name has to be present but may be empty.
    const bool valid = param("response_type") == "code" && param("client_id") == "halvanto-desktop" &&
                       param("code_challenge_method") == "S256" && param("code_challenge").size() == 43 &&
                       std::regex_match(param("redirect_uri"), loopback) && !param("state").empty() &&
                       request.has_param("device_name") && param("platform") == "macos";
    if (!valid) return answer_json(response, 400, error_body("invalid_request", "Bad authorize request."));
    std::string back = param("redirect_uri") + "?";
    std::lock_guard lock(mutex_);
    switch (authorize_answer_) {
      case AuthorizeAnswer::code: {
        const std::string code = random_text(40);
        // The challenge and redirect are stored with the code, since the token request must prove
        // the one and repeat the other.
        codes_[code] = Grant{param("code_challenge"), param("redirect_uri")};
        back += "code=" + code + "&state=" + param("state");
        break;
      }
      case AuthorizeAnswer::denied:
        back += "error=access_denied&state=" + param("state");
        break;
      case AuthorizeAnswer::no_code:
        back += "state=" + param("state");
        break;
      case AuthorizeAnswer::empty_error:
        back += "state=" + param("state") + "&error=";
        break;
    }
    response.set_redirect(back);
  });

  route("POST", "/api/v1/auth/token", [this](const httplib::Request& request, httplib::Response& response) {
    // The false argument makes bad JSON come back as a discarded value instead of an exception.
    // That value isn't an object, so it falls into the 400 below.
    const json body = json::parse(request.body, nullptr, false);
    static const std::regex verifier_rule("^[A-Za-z0-9._~-]{43,128}$");
    // The order of the checks matters: body is const, and operator[] on a const object requires
    // the key to exist, so contains() and is_string() have to come before the verifier is read.
    if (!body.is_object() || !text_between(body, "code", 16, 200) || !text_between(body, "redirectUri", 1, 200) ||
        !body.contains("codeVerifier") || !body["codeVerifier"].is_string() ||
        !std::regex_match(body["codeVerifier"].get<std::string>(), verifier_rule) ||
        body.value("grantType", "") != "authorization_code") {
      return answer_json(response, 400, error_body("invalid_request", "Bad token request."));
    }
    std::lock_guard lock(mutex_);
    const auto grant = codes_.find(body["code"].get<std::string>());
    // An unknown code, another redirect and a wrong verifier get the same answer. None of them
    // uses up the code, so a correct request can still follow.
    if (grant == codes_.end() || grant->second.redirect != body["redirectUri"] ||
        grant->second.challenge != s256(body["codeVerifier"].get<std::string>())) {
      return answer_json(response, 400, error_body("invalid_grant", "That sign-in code is not valid."));
    }
    codes_.erase(grant);  // a code works once
    answer_json(response, 200, issue_tokens());
  });

  route("POST", "/api/v1/auth/refresh", [this](const httplib::Request& request, httplib::Response& response) {
    std::chrono::milliseconds delay;
    {
      std::lock_guard lock(mutex_);
      // The delay is copied out and slept through without the mutex, so other requests are served
      // and the test can change its settings while a refresh hangs.
      delay = refresh_delay_;
    }
    std::this_thread::sleep_for(delay);
    const json body = json::parse(request.body, nullptr, false);
    std::lock_guard lock(mutex_);
    // A scripted answer comes before any check of the request and leaves the tokens alone, so the
    // refresh token that was presented still works afterwards.
    if (!scripted_refreshes_.empty()) {
      auto [status, text] = scripted_refreshes_.front();
      scripted_refreshes_.pop_front();
      return answer_json(response, status, text);
    }
    if (!body.is_object() || !text_between(body, "refreshToken", 16, 200)) {
      return answer_json(response, 400, error_body("invalid_request", "Bad refresh request."));
    }
    // Refresh tokens rotate: the one presented is used up.
    if (refresh_tokens_.erase(body["refreshToken"].get<std::string>()) == 0) {
      return answer_json(response, 401, error_body("invalid_token", "That refresh token is not valid."));
    }
    answer_json(response, 200, issue_tokens());
  });

  route("POST", "/api/v1/auth/revoke", [this](const httplib::Request& request, httplib::Response& response) {
    const json body = json::parse(request.body, nullptr, false);
    const bool token = body.is_object() && text_between(body, "token", 16, 200);
    const bool refresh = body.is_object() && text_between(body, "refreshToken", 16, 200);
    // Either field is enough. With "token" alone the answer is 204 and no state changes.
    if (!token && !refresh)
      return answer_json(response, 400, error_body("invalid_request", "Send the token to revoke."));
    std::lock_guard lock(mutex_);
    if (refresh) {
      // The token is noted even if it was unknown or already used up, so the list shows what the
      // client sent, repeats included.
      revoked_.push_back(body["refreshToken"].get<std::string>());
      refresh_tokens_.erase(body["refreshToken"].get<std::string>());
    }
    response.status = 204;
  });

  route("GET", "/api/v1/meta", [](const httplib::Request&, httplib::Response& response) {
    answer_json(response, 200, json{{"apiVersion", 1}, {"minDesktopVersion", "0.1.0"}}.dump());
  });
}

// On failure the 401 is already written and the caller just returns. It locks mutex_ itself, so it
// must be called before the handler takes the lock, or the thread would block on itself.
bool TestService::authorized(const httplib::Request& request, httplib::Response& response) {
  const std::string header = request.get_header_value("Authorization");
  std::lock_guard lock(mutex_);
  // "Bearer " has 7 characters, and the rest must equal a live token exactly.
  if (header.starts_with("Bearer ") && access_tokens_.contains(header.substr(7))) return true;
  answer_json(response, 401, error_body("unauthorized", "The access token is not valid."));
  return false;
}

void TestService::add_resource_routes() {
  // Says what arrived: method, JSON body (null when none) and content type.
  const auto echo = [this](const httplib::Request& request, httplib::Response& response) {
    if (!authorized(request, response)) return;
    json out{{"method", request.method}, {"path", request.path}, {"body", nullptr}, {"contentType", nullptr}};
    if (!request.body.empty()) out["body"] = json::parse(request.body, nullptr, false);
    if (request.has_header("Content-Type")) out["contentType"] = request.get_header_value("Content-Type");
    answer_json(response, 200, out.dump());
  };
  for (const char* method : methods) route(method, R"(/api/v1/echo.*)", echo);

  // Answers with the status of the path and the "body" and "type" of the query, exactly as given
  // ("type" absent: no content-type header at all).
  route("GET", R"(/api/v1/answer/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
    if (!authorized(request, response)) return;
    response.status = std::stoi(request.matches[1]);
    // The body is assigned directly because set_content() would also set a content type, and the
    // case without any has to be possible. For example /api/v1/answer/503?body=x gives status 503,
    // the body "x" and no such header.
    response.body = request.get_param_value("body");
    if (request.has_param("type")) response.set_header("Content-Type", request.get_param_value("type"));
  });

  // Outside the API and open to anyone: slow answers, for the client's own limits.
  route("GET", R"(/test/slow/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    // Nothing is sent during the sleep, not even the status line, so this tests the wait for an
    // answer to begin. The next route sends its head at once and stalls inside the body.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.matches[1])));
    response.set_content("{}", "application/json");
  });
  route("GET", R"(/test/slow-body/(\d+))", [](const httplib::Request& request, httplib::Response& response) {
    const auto pause = std::chrono::milliseconds(std::stoi(request.matches[1]));
    response.set_chunked_content_provider("application/json", [pause](std::size_t offset, httplib::DataSink& sink) {
      // httplib calls this again until done(), with the number of bytes written so far. The first
      // call sends "[1," at offset 0; the second comes at offset 3, waits, and sends "2]", so a
      // patient client receives [1,2].
      if (offset == 0) return sink.write("[1,", 3);
      std::this_thread::sleep_for(pause);
      sink.write("2]", 2);
      sink.done();
      return true;
    });
  });

  // A body of that many bytes.
  route("GET", R"(/api/v1/big/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
    if (!authorized(request, response)) return;
    // The body is a run of 'x' and so not valid JSON despite its type. It serves limits on size,
    // which apply before parsing.
    response.set_content(std::string(std::stoull(request.matches[1]), 'x'), "application/json");
  });

  // JSON arrays nested that deep.
  route("GET", R"(/api/v1/deep/(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
    if (!authorized(request, response)) return;
    const std::size_t depth = std::stoull(request.matches[1]);
    // A depth of 3 gives [[[]]], which is valid JSON of twice as many bytes as the depth.
    response.set_content(std::string(depth, '[') + std::string(depth, ']'), "application/json");
  });
}

void TestService::add_stream_routes() {
  route("POST", R"(/api/v1/streams/([^/]+))", [this](const httplib::Request& request, httplib::Response& response) {
    if (!authorized(request, response)) return;
    if (request.get_header_value("Accept") != "text/event-stream") {
      return answer_json(response, 406, error_body("not_acceptable", "Ask for text/event-stream."));
    }
    // The type is compared as a whole, so one with a charset added is refused as well.
    if (request.get_header_value("Content-Type") != "application/json" || !json::accept(request.body)) {
      return answer_json(response, 400, error_body("invalid_request", "Send a JSON body."));
    }
    StreamScript script;
    {
      std::lock_guard lock(mutex_);
      const auto it = streams_.find(request.matches[1]);
      if (it == streams_.end()) return answer_json(response, 404, error_body("missing", "No such stream."));
      // The script is copied, so sending it needs no lock and a later set_stream() changes new
      // streams but not one already running.
      script = it->second;
    }
    // Any status but 200 gives an ordinary JSON answer: the pieces are joined into one body, and
    // the pauses and cut_off play no part.
    if (script.status != 200) {
      std::string body;
      for (const auto& piece : script.pieces) body += piece;
      return answer_json(response, script.status, body);
    }
    // The provider is called once per piece, and its captures are const, so the position lives in
    // a shared counter. The byte offset httplib passes couldn't serve, as it doesn't move for an
    // empty piece.
    auto next = std::make_shared<std::size_t>(0);
    response.set_chunked_content_provider("text/event-stream", [script, next](std::size_t, httplib::DataSink& sink) {
      // The pause lets pieces reach the client as separate reads instead of merging into one. None
      // comes before the first piece.
      if (*next > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
      if (*next == script.pieces.size()) {
        // Returning false closes the connection without the final chunk, so the client sees a body
        // that broke off. done() writes that chunk and ends the body properly. The pieces "a", ""
        // and "b" take four calls: two that send, an empty one between them, and this one.
        if (script.cut_off) return false;
        sink.done();
        return true;
      }
      const std::string& piece = script.pieces[(*next)++];
      if (!piece.empty()) sink.write(piece.data(), piece.size());  // an empty chunk would end the body
      return true;
    });
  });
}

// The caller must hold mutex_. Each call uses up one answer, and a pass entry counts as one: with
// {pass, ""} and {500, "{}"} queued, the first request is served normally, the second gets 500,
// and later ones are served normally again.
std::optional<std::pair<int, std::string>> TestService::scripted(UploadStep step) {
  auto& answers = scripted_uploads_[step];
  if (answers.empty()) return std::nullopt;
  auto answer = answers.front();
  answers.pop_front();
  return answer;
}

void TestService::cut_connection(const httplib::Request& request, std::string_view last_bytes) const {
  // The server's socket of this request: its own port on this end, the client's on the other.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    // The entries are named after descriptor numbers. Those that aren't IPv4 sockets, such as
    // files and the directory being read, are skipped by the checks below.
    const int fd = std::stoi(entry.path().filename().string());
    sockaddr_in local{};
    sockaddr_in peer{};
    socklen_t length = sizeof local;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0 || local.sin_family != AF_INET) continue;
    // The length is both input and output, and getsockname() has just written to it, so it is set
    // again.
    length = sizeof peer;
    // The listening socket has the right local port but no peer, so it drops out here.
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0) continue;
    // Both ports are compared, each on its own side, because the client may live in this same
    // process. With the server on 5000 and the client on 40000, the server's socket has local 5000
    // and peer 40000, while the client's has them the other way round and must be left alone.
    if (ntohs(local.sin_port) != port_ || ntohs(peer.sin_port) != request.remote_port) continue;
    // MSG_NOSIGNAL keeps a client that has already gone from ending the whole test process with
    // SIGPIPE. The result is dropped, since the connection is about to break anyway.
    if (!last_bytes.empty()) (void)!::send(fd, last_bytes.data(), last_bytes.size(), MSG_NOSIGNAL);
    // Only the way out is shut, and the rest of the body is read and dropped. A socket that stops
    // reading leaves the client sending into a closed window, and it may then learn of the cut only
    // when a zero-window probe finds the socket gone, which can take minutes. Read on, the client
    // sends its last byte, meets the answer that breaks off, and closes its end. The time limit only
    // bounds a client that would do neither.
    ::shutdown(fd, SHUT_WR);
    // The limit holds for each recv() and not for the whole loop, which ends when the client
    // closes (0) or on an error or timeout (-1).
    const timeval limit{.tv_sec = 30, .tv_usec = 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    std::array<char, 65536> dropped{};
    while (::recv(fd, dropped.data(), dropped.size(), 0) > 0) {
    }
  }
}

// An upload goes through start, chunks and complete, with a status query to find where to go on.
// The matter part of the patterns may contain slashes, while the upload id may not:
// /api/v1/matters/a/b/uploads/up-3/complete means matter "a/b" and upload "up-3".
void TestService::add_upload_routes() {
  route("POST", R"(/api/v1/matters/(.+)/uploads)",
        [this](const httplib::Request& request, httplib::Response& response) {
          // The token is checked before the script is asked, so a request refused with 401 doesn't
          // use up a scripted answer. The status and complete routes keep the same order.
          if (!authorized(request, response)) return;
          std::lock_guard lock(mutex_);
          if (auto answer = scripted(UploadStep::start); answer && answer->first != pass) {
            return answer_json(response, answer->first, answer->second);
          }
          const json body = json::parse(request.body, nullptr, false);
          static const std::regex hex64("^[a-f0-9]{64}$");
          // is_number_unsigned() refuses negative and fractional sizes before the value is read as
          // a 64-bit number. A size of 0 passes only after accept_empty_uploads().
          const bool valid = body.is_object() && text_between(body, "filename", 1, 255) && body.contains("size") &&
                             body["size"].is_number_unsigned() && body["size"].get<std::uint64_t>() <= largest_upload &&
                             (accept_empty_ || body["size"].get<std::uint64_t>() > 0) && body.contains("sha256") &&
                             body["sha256"].is_string() && std::regex_match(body["sha256"].get<std::string>(), hex64) &&
                             text_between(body, "mimeType", 1, 200);
          if (!valid)
            return answer_json(response, 400, error_body("validation_error", "That upload can't be started."));
          const std::string matter = request.matches[1];
          const std::string sha256 = body["sha256"];
          const std::uint64_t size = body["size"];
          for (const auto& item : items_) {
            // The same bytes count as a duplicate within one matter only; another matter may hold
            // them too. Uploads that were started but not completed don't count here and are
            // looked at next.
            if (item.matter == matter && item.sha256 == sha256) {
              json duplicate = json::parse(error_body("duplicate", "That file is already in this matter."));
              duplicate["duplicateOf"] = {{"id", item.id}, {"code", item.code}};
              return answer_json(response, 409, duplicate.dump());
            }
          }
          // The same file started again goes on where it stopped.
          for (const auto& [id, held] : uploads_) {
            // If 300 of 1000 bytes are held, the same start gives the old id with "received" 300,
            // and the client sends from there. The file name and type aren't compared, and those
            // of the first start are kept.
            if (!held.completed && held.matter == matter && held.sha256 == sha256 && held.size == size) {
              return answer_json(response, 201,
                                 json{{"uploadId", id}, {"received", held.bytes.size()}, {"size", size}}.dump());
            }
          }
          // Tokens, uploads and finished items draw on the same counter, so ids are unique but
          // their numbers may skip.
          const std::string id = "up-" + std::to_string(++serial_);
          uploads_[id] = HeldUpload{matter, body["filename"], body["mimeType"], size, sha256, {}, false};
          answer_json(response, 201, json{{"uploadId", id}, {"received", 0}, {"size", size}}.dump());
        });

  // This route bypasses route(), because a content reader hands over the body as it arrives, which
  // is what makes a cut in mid-body possible. on_chunk() therefore has to call remember() itself.
  server_->Put(R"(/api/v1/matters/(.+)/uploads/([^/]+))",
               [this](const httplib::Request& request, httplib::Response& response,
                      const httplib::ContentReader& read) { on_chunk(request, response, read); });

  route("GET", R"(/api/v1/matters/(.+)/uploads/([^/]+))",
        [this](const httplib::Request& request, httplib::Response& response) {
          if (!authorized(request, response)) return;
          std::lock_guard lock(mutex_);
          if (auto answer = scripted(UploadStep::status); answer && answer->first != pass) {
            return answer_json(response, answer->first, answer->second);
          }
          const auto it = uploads_.find(request.matches[2]);
          // An upload asked for under another matter is answered like one that doesn't exist.
          if (it == uploads_.end() || it->second.matter != request.matches[1].str()) {
            return answer_json(response, 404, error_body("missing", "No such upload."));
          }
          answer_json(
              response, 200,
              json{{"uploadId", it->first}, {"received", it->second.bytes.size()}, {"size", it->second.size}}.dump());
        });

  route(
      "POST", R"(/api/v1/matters/(.+)/uploads/([^/]+)/complete)",
      [this](const httplib::Request& request, httplib::Response& response) {
        if (!authorized(request, response)) return;
        std::lock_guard lock(mutex_);
        if (auto answer = scripted(UploadStep::complete); answer && answer->first != pass) {
          return answer_json(response, answer->first, answer->second);
        }
        const auto it = uploads_.find(request.matches[2]);
        // A completed upload can't be completed again, so a repeated request gets 404 and no
        // second item appears.
        if (it == uploads_.end() || it->second.matter != request.matches[1].str() || it->second.completed) {
          return answer_json(response, 404, error_body("missing", "No such upload."));
        }
        HeldUpload& held = it->second;
        const json fields = json::parse(request.body, nullptr, false);
        if (!fields.is_object()) return answer_json(response, 400, error_body("validation_error", "Send the fields."));
        // Length comes before checksum, so missing bytes give 409, after which the client can go
        // on sending, and 422 means that all bytes came but differ from the hash named at the
        // start.
        if (held.bytes.size() != held.size) {
          return answer_json(response, 409, error_body("incomplete", "The upload is not complete."));
        }
        const std::string received = sha256_hex(held.bytes);
        if (received != held.sha256)
          return answer_json(response, 422, error_body("checksum", "The bytes do not match."));
        // From here on the start route no longer resumes this upload; the same file is instead
        // found as a duplicate in items_.
        held.completed = true;
        // Swapping with an empty string gives the memory back, which clear() needn't do, and a
        // held file can take up to 100 MiB.
        std::string().swap(held.bytes);
        const std::string id = "ev-" + std::to_string(++serial_);
        // The item's id and code share a number: serial 7 gives "ev-7" and "MSC-100007".
        const std::string code = "MSC-" + std::to_string(100000 + serial_);
        items_.push_back(
            {id, code, held.matter, held.filename, held.mime_type, held.size, held.sha256, received, fields});
        answer_json(
            response, 200,
            json{{"id", id}, {"code", code}, {"title", held.filename}, {"duplicateOf", nullptr}, {"reReadAs", nullptr}}
                .dump());
      });
}

// Works in three steps. Under the lock it decides which fault, if any, meets this chunk; without
// the lock it reads the body, which may take as long as the client likes; then it locks again and
// applies the outcome. The body is read even when an error answer is already settled, so that
// unread bytes aren't taken for the next request on the same connection.
void TestService::on_chunk(const httplib::Request& request, httplib::Response& response,
                           const httplib::ContentReader& read) {
  const std::string id = request.matches[2];
  std::optional<std::pair<int, std::string>> answer;
  std::optional<std::uint64_t> keep;  // bytes to take before the connection is cut
  {
    std::lock_guard lock(mutex_);
    answer = scripted(UploadStep::chunk);
    // This must be read before a pass entry is reset below. Any entry in the script, pass
    // included, keeps the resync and drop faults away from this chunk, so they wait for a later
    // one.
    const bool faults = !answer;
    if (answer && answer->first == pass) answer.reset();
    const auto it = uploads_.find(id);
    if (faults && resyncs_left_ > 0 && it != uploads_.end()) {
      --resyncs_left_;
      // With 800 bytes held and a resync to 300, the upload shrinks to 300 and the client is told
      // to go on from there. The minimum keeps resize() from padding a shorter upload with zero
      // bytes.
      it->second.bytes.resize(std::min<std::uint64_t>(resync_to_, it->second.bytes.size()));
      json body = json::parse(error_body("conflict", "The upload is somewhere else."));
      body["current"] = {{"received", resync_to_}};
      answer = {409, body.dump()};
    }
    // drop_at_ counts from the start of the file, keep from the start of this chunk: a drop at
    // 1000 with 600 held leaves 400 to take. A chunk of 300 then passes whole, and the next one is
    // cut after 100. An upload already at or past the mark isn't cut.
    if (faults && !answer && drop_at_ && it != uploads_.end() && *drop_at_ > it->second.bytes.size()) {
      keep = *drop_at_ - it->second.bytes.size();
    }
  }
  std::string incoming;
  bool cut = false;
  read([&](const char* data, std::size_t length) {
    // Data comes in pieces that don't line up with the cut. With keep at 400 and 256 bytes taken,
    // another piece of 256 gives up its first 144, and returning false stops the reading. A chunk
    // that ends exactly at the mark is cut too.
    if (keep && incoming.size() + length >= *keep) {
      incoming.append(data, *keep - incoming.size());
      cut = true;
      return false;
    }
    incoming.append(data, length);
    return true;
  });
  // Recorded only now because the size isn't known earlier. After a cut it is the number of bytes
  // taken, not what the client meant to send.
  remember(request, incoming.size());

  std::lock_guard lock(mutex_);
  // The upload is looked up again because other requests may have changed uploads_ while the body
  // was being read.
  const auto it = uploads_.find(id);
  const std::string offset = request.get_param_value("offset");
  // The offset is compared as text, so a missing one or one with leading zeros doesn't match. A
  // repeated chunk fails here too, since the held size has moved on, and so its bytes aren't added
  // twice.
  const bool in_step = it != uploads_.end() && offset == std::to_string(it->second.bytes.size());
  if (cut) {
    // The bytes before the cut are kept, so a status request afterwards reports exactly the drop
    // position and the client can resume there.
    if (in_step) it->second.bytes += incoming;
    // The fault is spent, or the resumed upload would meet it again if it were set back before
    // this point.
    drop_at_.reset();
    // libcurl sends a request once more by itself when a reused connection closes before any byte of
    // an answer, so whether the client saw the cut would depend on timing. The first line of an
    // answer makes it always a connection that broke in the middle of the answer.
    return cut_connection(request, "HTTP/1.1 200 OK\r\n");
  }
  // Scripted and resync answers come before the token and upload checks, and the bytes just read
  // are dropped.
  if (answer) return answer_json(response, answer->first, answer->second);
  const std::string header = request.get_header_value("Authorization");
  // The check from authorized() is repeated here because that method locks mutex_, which this
  // thread already holds.
  if (!header.starts_with("Bearer ") || !access_tokens_.contains(header.substr(7))) {
    return answer_json(response, 401, error_body("unauthorized", "The access token is not valid."));
  }
  if (it == uploads_.end() || it->second.matter != request.matches[1].str() || it->second.completed) {
    return answer_json(response, 404, error_body("missing", "No such upload."));
  }
  if (request.get_header_value("Content-Type") != "application/octet-stream") {
    return answer_json(response, 415, error_body("unsupported", "Send the bytes as application/octet-stream."));
  }
  HeldUpload& held = it->second;
  if (!in_step) {
    json body = json::parse(error_body("offset_mismatch", "The upload is somewhere else."));
    // The client learns the position it should send from, in the same form as in a resync answer.
    body["current"] = {{"received", held.bytes.size()}};
    return answer_json(response, 409, body.dump());
  }
  // A chunk that would pass the declared size is refused whole: with 900 of 1000 bytes held, 200
  // more leave the upload at 900.
  if (held.bytes.size() + incoming.size() > held.size) {
    return answer_json(response, 400, error_body("too_large", "That is more than the file."));
  }
  held.bytes += incoming;
  answer_json(response, 200, json{{"received", held.bytes.size()}}.dump());
}

void TestService::add_form_routes() {
  route("POST", R"(/api/v1/firms/([^/]+)/caption)",
        [this](const httplib::Request& request, httplib::Response& response) {
          if (!authorized(request, response)) return;
          answer_json(response, 200,
                      json{{"court", "Superior Court of Example County"}, {"bytes", request.body.size()}}.dump());
        });
}

void TestService::set_stream(const std::string& name, StreamScript script) {
  std::lock_guard lock(mutex_);
  streams_[name] = std::move(script);
}

// Replaces what is still queued for this step and leaves the other steps alone.
void TestService::script_upload(UploadStep step, std::deque<std::pair<int, std::string>> answers) {
  std::lock_guard lock(mutex_);
  scripted_uploads_[step] = std::move(answers);
}

// Arms a single cut, which falls on whichever upload first reaches this position.
void TestService::drop_upload_at(std::uint64_t byte) {
  std::lock_guard lock(mutex_);
  drop_at_ = byte;
}

// The count goes down by one per chunk that gets the resync answer; chunks for unknown uploads
// don't use it up.
void TestService::resync_chunks(std::uint64_t received, int times) {
  std::lock_guard lock(mutex_);
  resync_to_ = received;
  resyncs_left_ = times;
}

void TestService::accept_empty_uploads() {
  std::lock_guard lock(mutex_);
  accept_empty_ = true;
}

// Returns a copy, as server threads may add items while the test looks at the result. The other
// getters do likewise.
std::vector<UploadedItem> TestService::uploaded_items() const {
  std::lock_guard lock(mutex_);
  return items_;
}

// Gives the test a session to start from without signing in. No access token comes with it, so the
// client has to refresh first, and that uses this token up.
std::string TestService::new_refresh_token() {
  std::lock_guard lock(mutex_);
  ++serial_;
  const std::string token = "rt" + std::to_string(serial_) + "." + random_text(32);
  refresh_tokens_.insert(token);
  return token;
}

// Holds for later authorize requests until it is set again, unlike the scripted answers, which are
// used up.
void TestService::set_authorize_answer(AuthorizeAnswer answer) {
  std::lock_guard lock(mutex_);
  authorize_answer_ = answer;
}

void TestService::set_lifetimes(std::deque<std::uint64_t> seconds) {
  std::lock_guard lock(mutex_);
  lifetimes_ = std::move(seconds);
}

void TestService::script_refreshes(std::deque<std::pair<int, std::string>> answers) {
  std::lock_guard lock(mutex_);
  scripted_refreshes_ = std::move(answers);
}

void TestService::set_refresh_delay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex_);
  refresh_delay_ = delay;
}

// Refresh tokens stay valid, so the client's next API call gets 401 and a refresh can put things
// right.
void TestService::expire_access_tokens() {
  std::lock_guard lock(mutex_);
  access_tokens_.clear();
}

std::vector<SeenRequest> TestService::requests() const {
  std::lock_guard lock(mutex_);
  return seen_;
}

std::vector<SeenRequest> TestService::requests_to(std::string_view path) const {
  std::lock_guard lock(mutex_);
  std::vector<SeenRequest> out;
  for (const auto& seen : seen_) {
    // The path is compared whole and without its query, so /api/v1/meta?x=1 is found under
    // /api/v1/meta. The result keeps the order of recording.
    if (seen.path == path) out.push_back(seen);
  }
  return out;
}

std::size_t TestService::count(std::string_view path) const { return requests_to(path).size(); }

std::vector<std::string> TestService::revoked_refresh_tokens() const {
  std::lock_guard lock(mutex_);
  return revoked_;
}

std::set<std::string> TestService::access_tokens_given() const {
  std::lock_guard lock(mutex_);
  return all_access_tokens_;
}

}  // namespace hv::test

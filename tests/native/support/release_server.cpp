#include "support/release_server.h"

namespace hv::test {

ReleaseServer::ReleaseServer() : server_(std::make_unique<httplib::Server>()) { start(); }

ReleaseServer::ReleaseServer(const std::string& certificate_file, const std::string& key_file)
    : server_(std::make_unique<httplib::SSLServer>(certificate_file.c_str(), key_file.c_str())), tls_(true) {
  start();
}

void ReleaseServer::start() {
  server_->Get("/latest.json", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(manifest, "application/json");
  });
  server_->Get("/halvanto.zip", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(package, "application/zip");
  });
  server_->Get("/redirect/.*", [this](const httplib::Request& request, httplib::Response& response) {
    const auto to = redirects.find(request.path);
    if (to == redirects.end()) {
      response.status = 404;
      return;
    }
    response.set_redirect(to->second);
  });
  port_ = server_->bind_to_any_port("127.0.0.1");
  thread_ = std::thread([this] {
    server_->listen_after_bind();
    listening_ended_ = true;
  });
}

ReleaseServer::~ReleaseServer() {
  // A stop before the listening loop has begun does nothing, and the loop would then run for ever (a
  // test that skips ends at once): stop until the loop has ended.
  while (!listening_ended_) {
    server_->stop();
    std::this_thread::yield();
  }
  thread_.join();
}

std::string ReleaseServer::address(const std::string& path) const {
  return (tls_ ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(port_) + path;
}

}  // namespace hv::test

// Serves a release on 127.0.0.1 for the tests of the updater and the HTTP client: the manifest at
// "/latest.json", the package at "/halvanto.zip", and redirects from paths of the test's choosing.
// Plain http, or https with a certificate and key in PEM files (see tls_files.h). Set the members
// before the program asks.
#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>

namespace hv::test {

class ReleaseServer {
 public:
  ReleaseServer();
  ReleaseServer(const std::string& certificate_file, const std::string& key_file);
  ~ReleaseServer();
  ReleaseServer(const ReleaseServer&) = delete;
  ReleaseServer& operator=(const ReleaseServer&) = delete;

  // "http://127.0.0.1:PORT" (https with TLS) and the path.
  std::string address(const std::string& path) const;

  std::string manifest;
  std::string package;
  std::map<std::string, std::string> redirects;  // path → the address it sends the client on to

 private:
  void start();

  std::unique_ptr<httplib::Server> server_;
  bool tls_ = false;
  int port_ = 0;
  std::atomic<bool> listening_ended_ = false;
  std::thread thread_;
};

}  // namespace hv::test

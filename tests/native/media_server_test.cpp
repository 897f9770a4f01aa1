// The loopback media server ends with the program: once it is destroyed, no handler of a request that
// is still open reads its object again, and no answer under way goes on.
#include "platform/linux/media_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

#include "lib/form_urlencoded.h"
#include "lib/unique_fd.h"
#include "support/deadlines.h"
#include "support/temp_dir.h"

namespace hv::linux_shell {
namespace {
namespace fs = std::filesystem;

// One connection to the server, as a web view's player opens it through its proxy. The server accepts
// on this thread's main context, so every wait runs that context too.
class Peer {
 public:
  explicit Peer(const MediaServer& server) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const std::string proxy = server.proxy_address();
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(proxy.substr(proxy.rfind(':') + 1))));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }

  bool connected() const { return connected_; }
  void send(std::string_view text) { (void)::send(fd_.get(), text.data(), text.size(), MSG_NOSIGNAL); }

  // Reads until `enough` holds for what has come, or the server closes the connection; false when the
  // deadline passes first.
  bool read_until(const std::function<bool(const std::string&)>& enough) {
    const auto deadline = std::chrono::steady_clock::now() + test::answer_deadline();
    while (!closed_ && !enough(received_)) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      while (g_main_context_iteration(nullptr, FALSE)) {
      }
      pollfd ready{fd_.get(), POLLIN, 0};
      if (::poll(&ready, 1, 10) <= 0) continue;
      char buffer[64 * 1024];
      const ssize_t got = ::recv(fd_.get(), buffer, sizeof buffer, 0);
      if (got <= 0) {
        closed_ = true;  // the end, or a reset for bytes sent after the server closed
      } else {
        received_.append(buffer, static_cast<std::size_t>(got));
      }
    }
    return true;
  }
  bool read_to_end() {
    return read_until([](const std::string&) { return false; });
  }
  const std::string& received() const { return received_; }

 private:
  UniqueFd fd_;
  bool connected_ = false;
  bool closed_ = false;
  std::string received_;
};

TEST(MediaServer, NoHandlerOutlivesTheServer) {
  test::TempDir dir("media-server");
  // Far more than the loopback connection holds, so its answer is still being written when the
  // server goes (a file without blocks: nothing is written to disk).
  const fs::path film = dir / "film.mp4";
  constexpr std::uintmax_t size = 256u << 20;
  std::ofstream(film).close();
  fs::resize_file(film, size);
  AssetScope scope(dir / "temp");
  scope.allow_folder(dir.path());
  auto server = MediaServer::start(scope);
  ASSERT_TRUE(server);
  const std::string target = server->media_base() + form_encode(film.string());

  // A request whose head has not ended, and one whose answer is under way.
  Peer waiting(*server);
  Peer playing(*server);
  ASSERT_TRUE(waiting.connected() && playing.connected());
  waiting.send("GET " + target + " HTTP/1.1\r\nHost: asset.localhost\r\n");
  playing.send("GET " + target + " HTTP/1.1\r\nHost: asset.localhost\r\n\r\n");
  ASSERT_TRUE(playing.read_until([](const std::string& got) { return got.find("\r\n\r\n") != std::string::npos; }));
  ASSERT_TRUE(playing.received().starts_with("HTTP/1.1 200 OK\r\n")) << playing.received();

  server.reset();
  // The head ends only now, when there is no server left to answer it.
  waiting.send("\r\n");
  ASSERT_TRUE(waiting.read_to_end());
  EXPECT_EQ(waiting.received(), "");
  ASSERT_TRUE(playing.read_to_end());
  EXPECT_LT(playing.received().size(), size) << "the answer went on after the server was gone";
}

// Only a regular file is served: a pipe (which an open would wait on for a writer) or a folder under
// an allowed folder is answered as not found, at once.
TEST(MediaServer, AnythingButARegularFileIsNotFound) {
  test::TempDir dir("media-server");
  ASSERT_EQ(::mkfifo((dir / "pipe.mp4").c_str(), 0600), 0);
  fs::create_directory(dir / "folder.mp4");
  AssetScope scope(dir / "temp");
  scope.allow_folder(dir.path());
  auto server = MediaServer::start(scope);
  ASSERT_TRUE(server);
  for (const char* name : {"pipe.mp4", "folder.mp4"}) {
    Peer peer(*server);
    ASSERT_TRUE(peer.connected());
    peer.send("GET " + server->media_base() + form_encode((dir / name).string()) +
              " HTTP/1.1\r\nHost: asset.localhost\r\n\r\n");
    ASSERT_TRUE(peer.read_until([](const std::string& got) { return got.find("\r\n\r\n") != std::string::npos; }))
        << name;
    EXPECT_TRUE(peer.received().starts_with("HTTP/1.1 404 Not Found\r\n")) << name << ": " << peer.received();
  }
}

}  // namespace
}  // namespace hv::linux_shell

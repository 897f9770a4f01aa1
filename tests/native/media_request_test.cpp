/*
 * Turns literal HTTP request heads into a decoded file path, an optional range and a head-only
 * flag, or into an error with a status. The parser gets text and the expected token directly, so
 * no socket is needed. The last test goes the other way and compares the full text of an answer's
 * head.
 */
#include "lib/media_request.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

constexpr std::string_view token = "0123456789abcdef";

TEST(MediaRequest, ProxiedAndDirectFormsGiveTheDecodedPath) {
  const auto proxied = parse_media_request(
      "GET http://asset.localhost/0123456789abcdef/%2Fcase%2FEvidence%2FDock%20camera.mov HTTP/1.1\r\n"
      "Host: asset.localhost\r\nRange: bytes=100-\r\nConnection: close",
      token);
  ASSERT_TRUE(proxied);
  EXPECT_EQ(proxied->path, "/case/Evidence/Dock camera.mov");
  EXPECT_EQ(proxied->range, "bytes=100-");
  EXPECT_FALSE(proxied->head_only);

  // A direct target names no host, so the Host header must supply it, and its case does not
  // matter. The query is cut off before the path is compared: `%2Ftmp%2Fa.wav?x=1` gives
  // `/tmp/a.wav`.
  const auto direct =
      parse_media_request("HEAD /0123456789abcdef/%2Ftmp%2Fa.wav?x=1 HTTP/1.1\r\nHOST: Asset.Localhost", token);
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->path, "/tmp/a.wav");
  EXPECT_TRUE(direct->head_only);
  EXPECT_FALSE(direct->range);
}

TEST(MediaRequest, RefusesOtherHostsTokensMethodsAndShapes) {
  struct Case {
    const char* head;
    int status;
  };
  // A token that is altered, one character short or absent gives 403, as does a direct target with
  // a foreign Host or none. A path that does not decode to an absolute one, or a request line
  // without its version, gives 400.
  const Case cases[] = {
      {"GET http://example.com/0123456789abcdef/%2Fa HTTP/1.1", 403},
      {"GET http://asset.localhost/0123456789abcdeX/%2Fa HTTP/1.1", 403},
      {"GET http://asset.localhost/0123456789abcde/%2Fa HTTP/1.1", 403},
      {"GET http://asset.localhost/%2Fa HTTP/1.1", 403},
      {"GET /0123456789abcdef/%2Fa HTTP/1.1\r\nHost: evil.example", 403},
      {"GET /0123456789abcdef/%2Fa HTTP/1.1", 403},
      {"POST http://asset.localhost/0123456789abcdef/%2Fa HTTP/1.1", 405},
      {"CONNECT asset.localhost:443 HTTP/1.1", 405},
      {"GET http://asset.localhost/0123456789abcdef/relative HTTP/1.1", 400},
      {"GET http://asset.localhost/0123456789abcdef/%2Fa", 400},
      {"garbage", 400},
  };
  for (const auto& c : cases) {
    const auto request = parse_media_request(c.head, token);
    ASSERT_FALSE(request) << c.head;
    EXPECT_EQ(request.error().status, c.status) << c.head;
  }
}

TEST(MediaRequest, AnswersCloseTheConnection) {
  EXPECT_EQ(media_response_head(206, "Partial Content", {{"Content-Range", "bytes 0-1/2"}}),
            "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes 0-1/2\r\nCache-Control: no-store\r\n"
            "Connection: close\r\n\r\n");
}

}  // namespace
}  // namespace hv

#include "server/server_address.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

constexpr std::string_view invalid = "That server address isn't valid.";
constexpr std::string_view not_https = "The server must use https.";

TEST(ServerAddress, OriginsOfAcceptedAddresses) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"  https://Service.EXAMPLE:443/some/path?q=1#top  ", "https://service.example"},
      {"https://service.example:8443", "https://service.example:8443"},
      {"https://service.example:0443/", "https://service.example"},
      {"http://localhost:3000", "http://localhost:3000"},
      {"HTTP://LOCALHOST:80/x", "http://localhost"},
      {"http://127.0.0.1:8080/", "http://127.0.0.1:8080"},
      {"https://user:secret@service.example/", "https://service.example"},
      {"https://bücher.example", "https://xn--bcher-kva.example"},
      {"https://BÜCHER.example", "https://xn--bcher-kva.example"},
      {"https://[::1]:8443", "https://[::1]:8443"},
      // Split as a browser splits it: the backslash ends the host, so this is service.example.
      {"https://service.example\\@other.example/", "https://service.example"},
      {"https:service.example", "https://service.example"},
  };
  for (const auto& [address, origin] : cases) {
    const auto checked = check_server_address(address);
    ASSERT_TRUE(checked) << address << ": " << checked.error().message;
    EXPECT_EQ(*checked, origin) << address;
  }
}

TEST(ServerAddress, RefusedAddresses) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", invalid},
      {"   ", invalid},
      {"service.example", invalid},
      {"https://", invalid},
      {"https://exa mple.com", invalid},
      {"https://service.example:99999", invalid},
      {"1http://service.example", invalid},
      {"service.example:8443", not_https},  // reads as the scheme "service.example"
      {"ftp://service.example", not_https},
      {"http://service.example", not_https},
      {"http://192.168.1.20:3000", not_https},
      {"http://[::1]:3000", not_https},
      {"http://localhost.service.example", not_https},
      {"javascript:alert(1)", not_https},
  };
  for (const auto& [address, message] : cases) {
    const auto checked = check_server_address(address);
    ASSERT_FALSE(checked) << address << " gave " << *checked;
    EXPECT_EQ(checked.error(), (ApiError{0, "bad_server", std::string(message), std::nullopt})) << address;
  }
}

}  // namespace
}  // namespace hv

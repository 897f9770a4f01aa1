#include "server/http_client.h"

#include "build_settings.h"
#include "lib/text.h"

namespace hv {

const std::string& user_agent() {
  // Deliberately "(macos)" on every system: the service expects the Mac build's agent from every
  // desktop client.
  static const std::string agent = concat("Halvanto-Desktop/", build::version, " (macos)");
  return agent;
}

std::optional<std::string_view> HttpResponse::header(std::string_view name) const {
  for (const auto& header : headers) {
    if (header.name == name) return header.value;
  }
  return std::nullopt;
}

}  // namespace hv

#include "server/http_client.h"

#include "build_settings.h"
#include "lib/text.h"

namespace hv {

const std::string& user_agent() {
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

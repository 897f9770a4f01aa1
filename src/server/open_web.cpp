#include "server/open_web.h"

#include "build_settings.h"
#include "lib/args.h"
#include "lib/text.h"
#include "server/auth_state.h"

namespace hv {

std::optional<std::string> web_page_address(App& app, std::string_view path) {
  if (path.empty() || path[0] != '/' || path.starts_with("//")) return std::nullopt;
  std::string server = app.auth.lock()->server;
  return concat(server.empty() ? std::string_view(build::default_server) : std::string_view(server), path);
}

void open_web(App& app, Call call) {
  const auto path = args::text(call, "path");
  if (!path) return call.answer.reject_text(path.error());
  const auto address = web_page_address(app, *path);
  if (!address) return call.answer.reject_text("Only Brivan QOR pages can be opened.");
  if (auto failed = app.opener.open(*address)) return call.answer.reject_text(std::move(*failed));
  call.answer.resolve(nullptr);
}

}  // namespace hv

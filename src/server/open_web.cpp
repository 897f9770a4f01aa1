#include "server/open_web.h"

#include "build_settings.h"
#include "lib/text.h"
#include "server/auth_state.h"

namespace hv {

std::optional<std::string> web_page_address(App& app, std::string_view path) {
  if (path.empty() || path[0] != '/' || path.starts_with("//")) return std::nullopt;
  std::string server = app.auth.lock()->server;
  return concat(server.empty() ? std::string_view(build::default_server) : std::string_view(server), path);
}

namespace {

constexpr ArgSpec open_web_args[] = {{"path", ArgType::text}};
// A refusal or an opener failure is answered with a plain text, as the window commands do.
Result<Json> open_web(App& app, const Args& args) {
  const auto address = web_page_address(app, args.text("path"));
  if (!address) return fail(api_error(0, "refused", "Only Brivan QOR pages can be opened."));
  if (auto failed = app.opener.open(*address)) return fail(api_error_owned(0, "opener", std::move(*failed)));
  return Json(nullptr);
}

}  // namespace

constexpr Command open_web_command{"open_web", Runs::task, Rejects::text, open_web_args, open_web};

}  // namespace hv

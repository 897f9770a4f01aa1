/*
 * Fills the application's configuration from literals and build constants, and writes a page's
 * content security policy from it. The directives are kept as separate strings without semicolons;
 * page_policy joins them and adds the script hashes it is given. Neither function keeps state
 * between calls.
 */
#include "app/config.h"

#include "build_settings.h"

namespace hv {

AppConfig build_config() {
  AppConfig config;
  config.identity = {"Brivan QOR", build::version, build::identifier, "Brivan QOR for Mac and Windows"};
  // The bare window in bench/bare_window.cpp also opens at 880 by 600, so change both together to
  // keep the start-up comparison even.
  config.main_window = {"main", "index.html", "Brivan QOR", 880, 600, 720, 480};
  config.csp_directives = {
      "default-src 'self'",
      "img-src 'self' data: blob: asset: http://asset.localhost",
      "media-src 'self' asset: http://asset.localhost",
      "frame-src 'self' asset: http://asset.localhost",
      "object-src 'self' asset: http://asset.localhost",
      "style-src 'self' 'unsafe-inline'",
      "font-src 'self' data:",
      "script-src 'self'",
      "connect-src 'self' ipc: http://ipc.localhost",
  };
  config.asset_scope = "$TEMP/halvanto-*/**";
  config.updater = {{build::updater_endpoint}, build::updater_pubkey, "passive"};
  // The "main" listed here is the same name that main_window starts with above; renaming one means
  // renaming the other.
  config.capability = {
      {"main", "case-*", "item-*", "newcase", "prefs"},
      {
          {"app", {"version", "name", "identifier"}},
          {"dialog", {"open", "save", "message"}},
          {"event", {"emit", "listen", "unlisten"}},
          {"notification", {"isPermissionGranted", "requestPermission", "notify"}},
          {"process", {"relaunch"}},  // exit is never granted
          {"updater", {"check", "downloadAndInstall"}},
          {"webview", {"create"}},
          {"window",
           {"close", "destroy", "hide", "show", "setFocus", "setTitle", "title", "unminimize", "startDragging",
            "toggleMaximize", "requestUserAttention", "setBadgeCount", "holdClose", "isFocused"}},
      },
  };
  return config;
}

std::string page_policy(const AppConfig& config, const std::vector<std::string_view>& script_hashes) {
  std::string policy;
  for (const auto& directive : config.csp_directives) {
    if (!policy.empty()) policy += "; ";
    policy += directive;
    // Hashes are added as they stand, so each must already be a complete source expression, quotes
    // included. With hashes A and B the entry becomes "script-src 'self' A B", and with none it
    // stays as configured.
    if (directive.starts_with("script-src")) {
      for (const auto hash : script_hashes) {
        policy += ' ';
        policy += hash;
      }
    }
  }
  return policy;
}

}  // namespace hv

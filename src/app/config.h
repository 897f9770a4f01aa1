// The configuration fixed when the program is built: identity, the window that exists at start, the
// page policy, the local-file scope, the updater settings and the services granted to pages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "lib/platform.h"
#include "update/updater_settings.h"

namespace hv {

struct Identity {
  std::string product_name;
  std::string version;
  std::string identifier;  // reverse-domain; also the keychain service name
  std::string description;
};

// Which shell services a page may call, by the label of its window.
struct Grant {
  std::string_view area;
  std::vector<std::string_view> operations;
};

struct Capability {
  std::vector<std::string_view> window_patterns;  // "*" matches any rest of the label
  std::vector<Grant> grants;
};

struct AppConfig {
  Identity identity;
  WindowSpec main_window;
  std::vector<std::string> csp_directives;
  std::string asset_scope;  // "$TEMP/halvanto-*/**": the per-process temporary folders
  UpdaterSettings updater;
  Capability capability;
};

// Builds the generated configuration; one large construction, run once on its own thread at start.
AppConfig build_config();

// The policy of an HTML page: the directives joined by "; ", where "script-src" also names the page's
// script hashes (see assets.h).
std::string page_policy(const AppConfig& config, const std::vector<std::string_view>& script_hashes);

}  // namespace hv

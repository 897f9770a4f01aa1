// Where the updater looks for releases and which key their packages must be signed with; fixed at
// build time and carried by the program's configuration.
#pragma once

#include <string>
#include <vector>

namespace hv {

struct UpdaterSettings {
  std::vector<std::string> endpoints;  // release manifest addresses
  std::string pubkey;                  // base64 of a minisign public-key file
  std::string windows_install_mode;
};

}  // namespace hv

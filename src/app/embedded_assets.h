// The web build as the program carries it: brotli streams by exact path, and the script hashes that
// every page's policy names. The definitions are generated at build time by tools/embed_assets.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace hv::embedded {

struct CompressedAsset {
  std::string_view path;
  std::span<const unsigned char> brotli;
};

struct PageHashes {
  std::string_view page;
  std::vector<std::string_view> inline_script_hashes;
};

const std::vector<CompressedAsset>& assets();
const std::vector<std::string_view>& script_hashes();
const std::vector<PageHashes>& page_hashes();

// The page-side half of the command bridge, installed into every window by the platform layer.
extern const std::string_view bridge_script;

}  // namespace hv::embedded

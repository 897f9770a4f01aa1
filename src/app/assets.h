// Serving the embedded web build: lookup by exact path, decompressed on every request, never cached.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// The uncompressed bytes of the asset at `path` (a query is not part of the path). Nothing for a path
// outside the table or a stream that does not decode.
std::optional<std::string> find_asset(std::string_view path);

// The hashes that a page's "script-src" names: every embedded script's, then the page's inline ones.
std::vector<std::string_view> script_hashes_for(std::string_view page);

// The content type that the page scheme answers for an asset path.
std::string_view mime_type_for(std::string_view path);

}  // namespace hv

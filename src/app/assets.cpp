/*
 * Finds embedded files by path and unpacks them, and supplies the script hashes and content types
 * that go with pages and paths. A file lookup cuts off the query, scans the embedded table and
 * passes the entry's Brotli stream to a decoder made for that one call. The hash and type lookups
 * use tables of their own and don't check that the path names an embedded file.
 */
#include "app/assets.h"

#include <brotli/decode.h>

#include <algorithm>
#include <array>
#include <utility>

#include "app/embedded_assets.h"
#include "lib/c_handle.h"

namespace hv {
namespace {

std::optional<std::string> decompress(std::span<const unsigned char> stream) {
  const CHandle<BrotliDecoderState, BrotliDecoderDestroyInstance> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr));
  if (!decoder) return std::nullopt;
  std::string out;
  std::array<std::uint8_t, 64 * 1024> chunk{};
  std::size_t available_in = stream.size();
  const std::uint8_t* next_in = stream.data();
  for (;;) {
    // Each pass offers the whole buffer again, while the decoder itself moves next_in and
    // available_in forward. An asset of 100,000 bytes can come out as 65,536 and then 34,464.
    std::size_t available_out = chunk.size();
    std::uint8_t* next_out = chunk.data();
    const auto state =
        BrotliDecoderDecompressStream(decoder.get(), &available_in, &next_in, &available_out, &next_out, nullptr);
    // Appended before the result is looked at, since the pass that reports success can also
    // deliver the last bytes.
    out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - available_out);
    if (state == BROTLI_DECODER_RESULT_SUCCESS) return out;
    if (state == BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT) continue;
    return std::nullopt;  // an error, or a stream that ends early
  }
}

}  // namespace

std::optional<std::string> find_asset(std::string_view path) {
  // Without a '?', find gives npos and substr keeps the whole path.
  path = path.substr(0, path.find('?'));
  const auto& table = embedded::assets();
  const auto it = std::find_if(table.begin(), table.end(), [path](const auto& asset) { return asset.path == path; });
  if (it == table.end()) return std::nullopt;
  return decompress(it->brotli);
}

std::vector<std::string_view> script_hashes_for(std::string_view page) {
  std::vector<std::string_view> hashes = embedded::script_hashes();
  // The shared hashes are already in the list, so a page with no entry here still gets those.
  for (const auto& entry : embedded::page_hashes()) {
    if (entry.page == page)
      hashes.insert(hashes.end(), entry.inline_script_hashes.begin(), entry.inline_script_hashes.end());
  }
  return hashes;
}

std::string_view mime_type_for(std::string_view path) {
  static constexpr std::pair<std::string_view, std::string_view> types[] = {
      {".html", "text/html"}, {".js", "text/javascript"},    {".css", "text/css"},          {".svg", "image/svg+xml"},
      {".png", "image/png"},  {".ico", "image/x-icon"},      {".json", "application/json"}, {".woff2", "font/woff2"},
      {".woff", "font/woff"}, {".wasm", "application/wasm"}, {".txt", "text/plain"},
  };
  // The extension must end the path and case counts, so "/a.js?v=1" and "/A.JS" both get the
  // fallback type. No extension here is the ending of another, so the order of the table doesn't
  // matter.
  for (const auto& [extension, type] : types) {
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

}  // namespace hv

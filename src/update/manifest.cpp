/*
 * Turns the manifest's text into a Release for one platform, or into an "update" error about the
 * first thing found wrong. Parsing runs without exceptions, and required members are tested for
 * presence and type before use; only the notes and the publication date may be absent. The url and
 * the signature are taken over as text, without a look at their content.
 */
#include "update/manifest.h"

#include <nlohmann/json.hpp>

#include "lib/text.h"

namespace hv::update {
namespace {

ApiError bad(std::string_view message) { return api_error(0, "update", concat("the release manifest ", message)); }

std::optional<std::string> optional_text(const nlohmann::json& object, const char* key) {
  const auto it = object.find(key);
  // A member of another type counts as absent: a numeric "notes" gives no notes, and a numeric
  // "version" ends in the "has no version" error.
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

std::string_view platform_key() {
#if defined(__x86_64__)
  return "linux-x86_64";
#elif defined(__aarch64__)
  return "linux-aarch64";
#else
#error "no release platform key for this architecture"
#endif
}

Result<Release> parse_manifest(std::string_view text, std::string_view platform) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return fail(bad("is not a JSON object"));
  Release release;
  const auto version = optional_text(json, "version");
  if (!version) return fail(bad("has no version"));
  const auto parsed = parse_version(*version);
  if (!parsed) return fail(bad(concat("has a version that is not one: `", *version, "`")));
  release.version = *version;
  // The stored text loses one leading "v", so "v1.4.0" and "1.4.0" give the same release.version.
  if (release.version.starts_with('v')) release.version.erase(0, 1);
  release.parsed = *parsed;
  release.notes = optional_text(json, "notes");
  release.pub_date = optional_text(json, "pub_date");
  const auto platforms = json.find("platforms");
  if (platforms == json.end() || !platforms->is_object()) return fail(bad("lists no platforms"));
  // Entries for other platforms are not examined, so a malformed one does not stop this build.
  const auto entry = platforms->find(std::string(platform));
  if (entry == platforms->end() || !entry->is_object()) return fail(bad(concat("has no package for ", platform)));
  const auto url = optional_text(*entry, "url");
  const auto signature = optional_text(*entry, "signature");
  if (!url || !signature) return fail(bad(concat("entry for ", platform, " needs a url and a signature")));
  release.url = *url;
  release.signature = *signature;
  return release;
}

}  // namespace hv::update

/*
 * Reads, writes and removes the refresh token of a server in the keychain. Each operation first
 * builds its entry with `keychain_entry`, so an address that is refused there never reaches the
 * keychain.
 */
#include "server/keychain_entry.h"

#include "build_settings.h"
#include "lib/utf8.h"

namespace hv {
namespace {

ApiError keychain_error(std::string text) { return api_error_owned(0, "keychain", std::move(text)); }

}  // namespace

Result<KeychainEntry> keychain_entry(std::string_view server) {
  // The length 4 is given because the literal starts with a NUL, at which a plain C string would
  // end and leave nothing to search for.
  const bool control = server.find_first_of(std::string_view("\0\r\n\t", 4)) != std::string_view::npos;
  if (server.empty() || control || !is_valid_utf8(server)) {
    return fail(api_error(0, "keychain", "The keychain can't hold an entry for that server address."));
  }
  return KeychainEntry{build::identifier, std::string(server)};
}

Result<std::optional<std::string>> keychain_get(App& app, std::string_view server) {
  auto entry = keychain_entry(server);
  if (!entry) return fail(entry.error());
  auto secret = app.keychain.find(entry->service, entry->account);
  if (!secret) return fail(keychain_error(std::move(secret.error())));
  // A missing entry is a success holding an empty optional, so callers test the result first and
  // the optional second.
  return std::move(*secret);
}

Status keychain_set(App& app, std::string_view server, std::string_view refresh_token) {
  auto entry = keychain_entry(server);
  if (!entry) return fail(entry.error());
  auto stored = app.keychain.store(entry->service, entry->account, refresh_token);
  if (!stored) return fail(keychain_error(std::move(stored.error())));
  return {};
}

void keychain_delete(App& app, std::string_view server) {
  if (auto entry = keychain_entry(server)) (void)app.keychain.remove(entry->service, entry->account);
}

}  // namespace hv

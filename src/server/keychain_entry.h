// The keychain entry that keeps the refresh token of one server: service = the application
// identifier, account = the server origin, secret = the refresh token. Only the refresh token is ever
// stored; the access token never leaves memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"

namespace hv {

struct KeychainEntry {
  std::string service;
  std::string account;
};

// The entry for the server; ApiError 0 "keychain" for an account text that no keychain can hold.
Result<KeychainEntry> keychain_entry(std::string_view server);

// The stored refresh token, or nothing when there is no entry; "keychain" on any other failure.
Result<std::optional<std::string>> keychain_get(App& app, std::string_view server);

// Adds the entry or replaces its secret; "keychain" on failure.
Status keychain_set(App& app, std::string_view server, std::string_view refresh_token);

// Deletes the entry; every failure, a missing entry included, is ignored.
void keychain_delete(App& app, std::string_view server);

}  // namespace hv

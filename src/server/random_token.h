// Random texts for sign-in and file names, and the PKCE challenge: OpenSSL's secure random source and
// SHA-256, written in base64url without padding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

// `count` bytes from the secure random source.
std::string random_bytes(std::size_t count);

// `bytes` random bytes in base64url: 12 give 16 characters, 16 give 22, 64 give 86.
std::string random_token(std::size_t bytes);

// The URL-safe base64 alphabet ("-" and "_"), without "=" padding.
std::string base64url(std::string_view bytes);

// The S256 code challenge of a verifier: base64url of the SHA-256 of its characters (43 characters).
std::string pkce_challenge(std::string_view verifier);

}  // namespace hv

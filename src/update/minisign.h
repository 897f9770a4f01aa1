// Minisign public keys and signatures, and their verification with OpenSSL. Only the pre-hashed form
// is accepted: Ed25519 over the BLAKE2b-512 digest of the file, with a global signature over the
// signature and its trusted comment. The legacy form (Ed25519 over the whole file) is refused.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "lib/api_error.h"

namespace hv::update {

struct PublicKey {
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 32> key{};
};

struct Signature {
  std::array<std::uint8_t, 2> algorithm{};  // "ED": pre-hashed; "Ed": legacy
  std::array<std::uint8_t, 8> key_id{};
  std::array<std::uint8_t, 64> signature{};
  std::string trusted_comment;
  std::array<std::uint8_t, 64> global_signature{};
};

// The key file's text: an "untrusted comment:" line, then the base64 key line.
Result<PublicKey> parse_public_key(std::string_view file_text);
// The signature file's text: untrusted comment, signature line, "trusted comment:" line, global signature.
Result<Signature> parse_signature(std::string_view file_text);

// Both files are carried as base64 of their text (the updater settings' key, a release's signature).
Result<std::string> decode_base64(std::string_view text);
std::string encode_base64(std::span<const std::uint8_t> bytes);

Status verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> content);

}  // namespace hv::update

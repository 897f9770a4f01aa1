/*
 * Makes random texts and hashes and writes them in base64url, using OpenSSL. `random_token` and
 * `pkce_challenge` both end in `base64url`, so their results need no escaping in a URL or a file
 * name.
 */
#include "server/random_token.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace hv {

std::string base64url(std::string_view bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  // The exact length, 4/3 of the input rounded up: 16 bytes give (64 + 2) / 3 = 22.
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::size_t i = 0;
  // The step through unsigned char keeps bytes from 0x80 up from being sign-extended and spilling
  // into the other bits of the group.
  const auto at = [&](std::size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(bytes[k])); };
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned group = at(i) << 16 | at(i + 1) << 8 | at(i + 2);
    for (int shift = 18; shift >= 0; shift -= 6) out += alphabet[(group >> shift) & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    // One byte left gives two characters and two bytes give three: the single byte 0xFF becomes
    // "_w".
    const unsigned group = at(i) << 16 | (left == 2 ? at(i + 1) << 8 : 0u);
    out += alphabet[(group >> 18) & 63];
    out += alphabet[(group >> 12) & 63];
    if (left == 2) out += alphabet[(group >> 6) & 63];
  }
  return out;
}

std::string random_bytes(std::size_t count) {
  std::string random(count, '\0');
  if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(random.data()), static_cast<int>(count)) != 1) {
    // Without a working secure random source no sign-in, file name or form boundary is safe to make.
    std::fputs("internal error: the secure random source failed\n", stderr);
    std::abort();
  }
  return random;
}

std::string random_token(std::size_t bytes) { return base64url(random_bytes(bytes)); }

std::string pkce_challenge(std::string_view verifier) {
  unsigned char digest[SHA256_DIGEST_LENGTH];
  SHA256(reinterpret_cast<const unsigned char*>(verifier.data()), verifier.size(), digest);
  return base64url({reinterpret_cast<const char*>(digest), sizeof digest});
}

}  // namespace hv

/*
 * Reads minisign key and signature files and checks a package against them. The parse functions
 * split a file's text with lines_of, decode the base64 lines inside it and cut the bytes into
 * fixed-size fields by offset. verify then goes through the algorithm, the key id, the package's
 * digest and the trusted comment, in that order. Parsing settles only the layout, so nothing in a
 * Signature, its trusted comment included, is proven until verify has succeeded.
 */
#include "update/minisign.h"

#include <algorithm>
#include <vector>

#include "lib/openssl_handles.h"
#include "lib/text.h"

namespace hv::update {
namespace {

ApiError bad(std::string_view message) { return api_error(0, "update", message); }

// The views point into `text`, which must outlive them. A final newline adds no empty line:
// "a\nb\n" gives two lines, just as "a\nb" does.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

template <std::size_t N>
void copy_into(std::array<std::uint8_t, N>& out, std::string_view bytes, std::size_t offset) {
  // There is no range check here: `bytes` must hold at least offset + N bytes, which the parsers
  // ensure by testing the decoded size first.
  std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()) + offset, N, out.begin());
}

bool verify_ed25519(const PublicKey& key, std::span<const std::uint8_t> signature,
                    std::span<const std::uint8_t> message) {
  const KeyPtr pkey(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.key.data(), key.key.size()));
  const DigestContext context(EVP_MD_CTX_new());
  if (!pkey || !context) return false;
  // Ed25519 does its own hashing, so OpenSSL wants a null digest here and the whole message in a
  // single call.
  if (EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  // A mismatch gives 0 and other errors may give a negative value, so only 1 counts as verified.
  return EVP_DigestVerify(context.get(), signature.data(), signature.size(), message.data(), message.size()) == 1;
}

}  // namespace

Result<std::string> decode_base64(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  // At least four characters remain after this test, which keeps the `text.end() - 2` below inside
  // the text.
  if (text.empty() || text.size() % 4 != 0) return fail(bad("not base64"));
  std::string out(text.size() / 4 * 3, '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()), reinterpret_cast<const unsigned char*>(text.data()),
                      static_cast<int>(text.size()));
  if (written < 0) return fail(bad("not base64"));
  // The block decoder counts the padding as zero bytes.
  const auto padding = static_cast<std::size_t>(std::count(text.end() - 2, text.end(), '='));
  // "TQ==" decodes to three bytes, two of them from padding, which leaves the single byte "M".
  out.resize(static_cast<std::size_t>(written) - padding);
  return out;
}

std::string encode_base64(std::span<const std::uint8_t> bytes) {
  // The extra byte is for the terminating zero that EVP_EncodeBlock writes but does not count: 4
  // input bytes need 9 here, and the result is cut to 8.
  std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), bytes.data(), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

Result<PublicKey> parse_public_key(std::string_view file_text) {
  const auto lines = lines_of(file_text);
  if (lines.size() < 2 || !lines[0].starts_with("untrusted comment:"))
    return fail(bad("the public key is not a minisign key"));
  const auto raw = decode_base64(lines[1]);
  // The 42 bytes are 2 for the algorithm, 8 for the key id and 32 for the key, hence the offsets 2
  // and 10 below.
  if (!raw || raw->size() != 42 || raw->substr(0, 2) != "Ed")
    return fail(bad("the public key is not a minisign Ed25519 key"));
  PublicKey key;
  copy_into(key.key_id, *raw, 2);
  copy_into(key.key, *raw, 10);
  return key;
}

Result<Signature> parse_signature(std::string_view file_text) {
  const auto lines = lines_of(file_text);
  constexpr std::string_view trusted = "trusted comment: ";
  if (lines.size() < 4 || !lines[0].starts_with("untrusted comment:") || !lines[2].starts_with(trusted)) {
    return fail(bad("the signature is not a minisign signature"));
  }
  const auto raw = decode_base64(lines[1]);
  const auto global = decode_base64(lines[3]);
  // The signature line holds 2 + 8 + 64 = 74 bytes, the global signature 64 bytes with nothing
  // before them.
  if (!raw || raw->size() != 74 || !global || global->size() != 64)
    return fail(bad("the signature is not a minisign signature"));
  Signature signature;
  copy_into(signature.algorithm, *raw, 0);
  copy_into(signature.key_id, *raw, 2);
  copy_into(signature.signature, *raw, 10);
  // Stored without its prefix, because the global signature covers only the text after it.
  signature.trusted_comment = std::string(lines[2].substr(trusted.size()));
  copy_into(signature.global_signature, *global, 0);
  return signature;
}

Status verify(const PublicKey& key, const Signature& signature, std::span<const std::uint8_t> content) {
  if (signature.algorithm == std::array<std::uint8_t, 2>{'E', 'd'}) {
    return fail(bad("the package is signed in the legacy unhashed form, which is refused"));
  }
  if (signature.algorithm != std::array<std::uint8_t, 2>{'E', 'D'})
    return fail(bad("the signature's algorithm is unknown"));
  // The id is no proof of anything; it gives a clearer error than a failed signature check would.
  if (signature.key_id != key.key_id) return fail(bad("the package was signed with another key"));

  std::array<std::uint8_t, 64> digest{};
  unsigned int digest_size = 0;
  if (EVP_Digest(content.data(), content.size(), digest.data(), &digest_size, EVP_blake2b512(), nullptr) != 1 ||
      digest_size != digest.size()) {
    return fail(bad("the package's digest could not be computed"));
  }
  // The signed message is the 64-byte digest, not the package itself.
  if (!verify_ed25519(key, signature.signature, digest)) return fail(bad("the package's signature does not verify"));

  // The global signature covers the 64 signature bytes followed directly by the comment's text.
  // This ties the comment to this one signature, so a comment taken from another release fails.
  std::vector<std::uint8_t> global(signature.signature.begin(), signature.signature.end());
  global.insert(global.end(), signature.trusted_comment.begin(), signature.trusted_comment.end());
  if (!verify_ed25519(key, signature.global_signature, global)) {
    return fail(bad("the signature's trusted comment does not verify"));
  }
  return {};
}

}  // namespace hv::update

/*
 * Produces signed release material in memory. A `SigningKey` writes minisign public-key and
 * signature texts, both carrying the same random key id so that a verifier can match them.
 * `make_zip` returns a package's bytes, which can be passed to `sign`, and `manifest_json` places
 * a signature and address under the current platform's key.
 */
#include "support/release_kit.h"

#include <openssl/rand.h>
#include <zip.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "lib/openssl_handles.h"
#include "update/manifest.h"
#include "update/minisign.h"

namespace hv::test {
namespace {

std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }
std::string text(const std::vector<std::uint8_t>& data) { return {data.begin(), data.end()}; }

}  // namespace

std::string base64(const std::string& data) {
  const auto raw = bytes(data);
  return update::encode_base64(raw);
}

SigningKey::SigningKey() {
  const KeyContext context(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr));
  EVP_PKEY* key = nullptr;
  if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1) {
    throw std::runtime_error("keygen");
  }
  // The object owns the key from here on; the destructor frees it, and copying is deleted so that
  // it is freed once.
  key_ = key;
  RAND_bytes(key_id_, sizeof key_id_);
}

SigningKey::~SigningKey() { EVP_PKEY_free(static_cast<EVP_PKEY*>(key_)); }

std::string SigningKey::public_key_file() const {
  std::uint8_t raw[32];
  std::size_t size = sizeof raw;
  EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY*>(key_), raw, &size);
  // The encoded line is the mark "Ed", the 8-byte key id and the 32-byte public key: 42 bytes, or
  // 56 base64 characters.
  std::string line = "Ed";
  line.append(reinterpret_cast<const char*>(key_id_), 8);
  line.append(reinterpret_cast<const char*>(raw), 32);
  return "untrusted comment: minisign public key\n" + base64(line) + "\n";
}

// Encodes the whole file text, comment line included, so the key inside ends up base64-encoded
// twice.
std::string SigningKey::public_key_setting() const { return base64(public_key_file()); }

std::vector<std::uint8_t> SigningKey::raw_sign(const std::vector<std::uint8_t>& message) const {
  const DigestContext context(EVP_MD_CTX_new());
  std::vector<std::uint8_t> signature(64);
  std::size_t size = signature.size();
  // No digest is named because Ed25519 does its own hashing, and OpenSSL signs with it only in one
  // call over the whole message.
  EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, static_cast<EVP_PKEY*>(key_));
  EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size());
  return signature;
}

std::string SigningKey::sign(const std::string& content, const std::string& trusted_comment, bool legacy) const {
  std::vector<std::uint8_t> message = bytes(content);
  // In the pre-hashed form the signed message is the content's 64-byte BLAKE2b-512 digest; in the
  // legacy form it is the content itself.
  if (!legacy) {
    std::vector<std::uint8_t> digest(64);
    unsigned int size = 0;
    EVP_Digest(message.data(), message.size(), digest.data(), &size, EVP_blake2b512(), nullptr);
    message = digest;
  }
  const auto signature = raw_sign(message);
  // The mark tells a verifier which form was signed. With the key id and signature the line holds
  // 2 + 8 + 64 = 74 bytes.
  std::string line = legacy ? "Ed" : "ED";
  line.append(reinterpret_cast<const char*>(key_id_), 8);
  line += text(signature);
  // The second signature covers the first one's raw 64 bytes followed by the comment text, without
  // its "trusted comment: " label. Changing either one breaks it.
  std::vector<std::uint8_t> global = signature;
  global.insert(global.end(), trusted_comment.begin(), trusted_comment.end());
  return "untrusted comment: signature from minisign secret key\n" + base64(line) +
         "\ntrusted comment: " + trusted_comment + "\n" + base64(text(raw_sign(global))) + "\n";
}

std::string make_zip(const std::map<std::string, PackageFile>& files) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
  // Closing the archive drops its reference to the buffer; this extra one keeps the finished bytes
  // readable afterwards.
  zip_source_keep(buffer);
  for (const auto& [name, file] : files) {
    // The content is borrowed, not copied, so `files` must live until zip_close.
    zip_source_t* source = zip_source_buffer_create(file.content.data(), file.content.size(), 0, &error);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Unix attributes sit in the upper 16 bits, with 0100000 marking a regular file: mode 0644
    // gives 0100644, or 0x81A4, shifted to 0x81A40000.
    zip_file_set_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX,
                                     static_cast<zip_uint32_t>((0100000u | file.mode) << 16));
  }
  if (zip_close(archive) != 0) throw std::runtime_error("zip_close");
  zip_source_open(buffer);
  // Seeking to the end yields the size for the string; the second seek goes back so that the read
  // starts at the first byte.
  zip_source_seek(buffer, 0, SEEK_END);
  const zip_int64_t size = zip_source_tell(buffer);
  zip_source_seek(buffer, 0, SEEK_SET);
  std::string out(static_cast<std::size_t>(size), '\0');
  zip_source_read(buffer, out.data(), static_cast<zip_uint64_t>(size));
  zip_source_close(buffer);
  zip_source_free(buffer);
  zip_error_fini(&error);
  return out;
}

std::string manifest_json(const std::string& version, const std::string& url, const std::string& signature_base64) {
  // nlohmann turns a braced list of string-led pairs into an object, hence the extra braces around
  // the single platform entry.
  return nlohmann::json{
      {"version", version},
      {"notes", "Fixes."},
      {"pub_date", "2025-01-02T03:04:05Z"},
      {"platforms", {{std::string(update::platform_key()), {{"url", url}, {"signature", signature_base64}}}}}}
      .dump();
}

}  // namespace hv::test

// What a release needs, made in the test: a minisign key pair, signatures in both forms, zip packages
// and the release manifest.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace hv::test {

class SigningKey {
 public:
  SigningKey();  // a new Ed25519 key with a random key id
  ~SigningKey();
  SigningKey(const SigningKey&) = delete;
  SigningKey& operator=(const SigningKey&) = delete;

  // The public-key file's text, and its base64 as the updater settings carry it.
  std::string public_key_file() const;
  std::string public_key_setting() const;
  // The signature file's text: pre-hashed ("ED") unless `legacy` ("Ed", over the content itself).
  std::string sign(const std::string& content,
                   const std::string& trusted_comment = "timestamp:1700000000\tfile:halvanto.zip",
                   bool legacy = false) const;

 private:
  std::vector<std::uint8_t> raw_sign(const std::vector<std::uint8_t>& message) const;
  void* key_;  // EVP_PKEY
  std::uint8_t key_id_[8];
};

struct PackageFile {
  std::string content;
  unsigned mode = 0644;
};

// A zip with the given entries, by their names inside the archive.
std::string make_zip(const std::map<std::string, PackageFile>& files);

std::string base64(const std::string& bytes);

std::string manifest_json(const std::string& version, const std::string& url, const std::string& signature_base64);

}  // namespace hv::test

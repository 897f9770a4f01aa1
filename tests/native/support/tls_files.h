// A self-signed certificate for 127.0.0.1 and localhost, made afresh, for a TLS stand-in service.
#pragma once

#include <filesystem>
#include <string>

namespace hv::test {

struct TlsFiles {
  std::filesystem::path certificate_file;
  std::filesystem::path key_file;
  std::string certificate_pem;
};

// Writes the certificate and its key into `folder`.
TlsFiles make_self_signed(const std::filesystem::path& folder);

}  // namespace hv::test

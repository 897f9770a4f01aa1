/*
 * Builds a P-256 certificate in memory, signs it with its own key and writes both as PEM into a
 * folder that must already exist. A failed step that is checked throws, and the handles then free
 * what OpenSSL allocated. The certificate's PEM text is returned as well, so that a test can give
 * it to a client as the root to trust.
 */
#include "support/tls_files.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <functional>
#include <stdexcept>

#include "lib/c_handle.h"

namespace hv::test {
namespace {

using Key = CHandle<EVP_PKEY, EVP_PKEY_free>;
using Certificate = CHandle<X509, X509_free>;
using Extension = CHandle<X509_EXTENSION, X509_EXTENSION_free>;
using Bio = CHandle<BIO, BIO_free_all>;

void require(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("making the test certificate failed: ") + what);
}

// `write` must return 1 for success. The text is copied out because the memory behind `data`
// belongs to the BIO, which is freed on return.
std::string pem_of(const std::function<int(BIO*)>& write) {
  Bio bio(BIO_new(BIO_s_mem()));
  require(bio && write(bio.get()) == 1, "PEM");
  char* data = nullptr;
  const long length = BIO_get_mem_data(bio.get(), &data);
  return std::string(data, static_cast<std::size_t>(length));
}

}  // namespace

TlsFiles make_self_signed(const std::filesystem::path& folder) {
  Key key(EVP_EC_gen("P-256"));
  require(key != nullptr, "key");
  Certificate certificate(X509_new());
  require(certificate != nullptr, "certificate");
  // X.509 counts versions from zero: 2 means version 3, the one that has extensions.
  X509_set_version(certificate.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 24 * 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, certificate.get(), certificate.get(), nullptr, nullptr, 0);
  for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
                                   std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
    Extension extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    require(extension && X509_add_ext(certificate.get(), extension.get(), -1) == 1, "extension");
  }
  // The signature covers all the fields set above, so it has to come last. Success is the
  // signature's length, hence the test for more than zero.
  require(X509_sign(certificate.get(), key.get(), EVP_sha256()) > 0, "signature");

  TlsFiles files{folder / "service.crt", folder / "service.key", ""};
  files.certificate_pem = pem_of([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
  std::ofstream(files.certificate_file) << files.certificate_pem;
  std::ofstream(files.key_file) << pem_of(
      [&](BIO* bio) { return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
  return files;
}

}  // namespace hv::test

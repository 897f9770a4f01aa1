// Owners for OpenSSL's handles.
#pragma once

#include <openssl/evp.h>

#include "lib/c_handle.h"

namespace hv {

using DigestContext = CHandle<EVP_MD_CTX, EVP_MD_CTX_free>;
using KeyPtr = CHandle<EVP_PKEY, EVP_PKEY_free>;
using KeyContext = CHandle<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

}  // namespace hv

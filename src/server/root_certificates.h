// The public root certificates that the program trusts for TLS, built into it (PEM text). The system's
// own trust settings are not used.
#pragma once

#include <string_view>

namespace hv {

std::string_view root_certificates();

}  // namespace hv

// The system opener on Linux: GIO hands the address to the desktop's default handler for its scheme
// (the browser for web addresses), as one argument of the handler's command line, never through a
// shell. It returns once the handler has been started.
#pragma once

#include "lib/platform.h"

namespace hv::linux_shell {

class GioOpener final : public Opener {
 public:
  std::optional<std::string> open(std::string_view address) override;
};

}  // namespace hv::linux_shell

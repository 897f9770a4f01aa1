// Showing a case file in the desktop's file manager: the file manager is asked over D-Bus to select the
// file (or show the folder); without one, the folder opens in the default handler for folders.
#pragma once

#include "lib/platform.h"

namespace hv::linux_shell {

class FileManagerRevealer final : public Revealer {
 public:
  std::optional<std::string> reveal(const std::filesystem::path& folder,
                                    const std::optional<std::filesystem::path>& select) override;
};

}  // namespace hv::linux_shell

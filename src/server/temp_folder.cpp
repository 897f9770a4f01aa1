#include "server/temp_folder.h"

#include <unistd.h>

#include <string>

namespace hv {
namespace fs = std::filesystem;

fs::path app_temp_dir() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) base = "/tmp";
  return base / ("halvanto-" + std::to_string(::getpid()));
}

void clear_app_temp_dir() {
  std::error_code ec;
  fs::remove_all(app_temp_dir(), ec);
}

}  // namespace hv

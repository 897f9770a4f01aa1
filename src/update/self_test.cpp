#include "update/self_test.h"

#include <fstream>
#include <system_error>

#include "update/updater.h"

namespace hv {

std::string update_self_test(const UpdaterSettings& settings, const std::string& version,
                             const std::filesystem::path& executable) {
  const auto updater = update::make_updater(settings, version, executable);
  if (!updater) return "updater: " + updater.error().message;
  const auto release = update::check(*updater);
  if (!release) return "check: " + release.error().message;
  if (!*release) return "no update";
  if (auto installed = update::download_and_install(*updater, **release); !installed) {
    return "install: " + installed.error().message;
  }
  return "installed " + (*release)->version;
}

void spawn_update_self_test(App& app, UpdaterSettings settings, std::string version, std::string report_path) {
  app.runtime.spawn([&app, settings = std::move(settings), version = std::move(version),
                     report_path = std::move(report_path)]() noexcept {
    std::error_code ignored;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", ignored);
    const std::string report = update_self_test(settings, version, executable);
    {
      std::ofstream out(report_path, std::ios::binary | std::ios::trunc);
      out << report << '\n';  // a report that cannot be written is lost
    }
    app.shell.exit(0);
  });
}

}  // namespace hv

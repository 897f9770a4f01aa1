/*
 * Prepares GTK and the command line, then hands out a builder that gathers services and hooks and
 * turns them into the window shell. The start-up state, meaning the automation flag and the launch
 * data, is fixed when the builder is made; the rest arrives through its calls before build.
 */
#include "platform/linux/linux_shell.h"

#include <gtk/gtk.h>

#include <cstring>
#include <set>

#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {
namespace {

class GtkShellBuilder final : public ShellBuilder {
 public:
  GtkShellBuilder(bool automation, Launch launch) : automation_(automation), launch_(std::move(launch)) {}

  void register_service(PlatformService service) override { services_.insert(service); }
  void install(ShellHooks hooks) override { hooks_ = std::move(hooks); }

  std::expected<std::unique_ptr<Shell>, std::string> build(const AppConfig& config) override {
    // A failed gtk_init_check in make_builder leaves no default display, so this is where it gets
    // reported.
    if (!gdk_display_get_default()) return std::unexpected("no display: set DISPLAY or WAYLAND_DISPLAY");
    g_set_prgname(config.identity.identifier.c_str());
    g_set_application_name(config.identity.product_name.c_str());
    // The hooks are moved out, so install has to come before each build.
    return std::make_unique<GtkShell>(config, std::move(hooks_), services_, automation_, launch_);
  }

 private:
  bool automation_;
  Launch launch_;
  std::set<PlatformService> services_;
  ShellHooks hooks_;
};

// Takes "--automation" out of the arguments; it is ours, not GTK's.
bool take_automation_flag(int& argc, char** argv) {
  bool found = false;
  int kept = 0;
  for (int i = 0; i < argc; ++i) {
    if (i > 0 && std::strcmp(argv[i], "--automation") == 0) {
      found = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return found;
}

}  // namespace

std::unique_ptr<ShellBuilder> make_builder(int& argc, char**& argv) {
  // Copied before the next steps shorten argv, so that a relaunch gets the arguments as they were
  // given.
  Launch launch{{}, {argv, argv + argc}};
  std::error_code unknown;
  launch.executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
  const bool automation = take_automation_flag(argc, argv);
  gtk_init_check(&argc, &argv);
  return std::make_unique<GtkShellBuilder>(automation, std::move(launch));
}

}  // namespace hv::linux_shell

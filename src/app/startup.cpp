#include "app/startup.h"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/dispatcher.h"
#include "app/menu.h"
#include "app/updater_service.h"
#include "app/window_commands.h"
#include "lib/app.h"
#include "lib/utf8.h"
#include "server/auth_state.h"
#include "server/curl_http_client.h"
#include "server/root_certificates.h"
#include "server/temp_folder.h"
#include "update/self_test.h"

namespace hv {
namespace {

// A failure that stops the program before or instead of its event loop.
[[noreturn]] void stop(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  std::fflush(nullptr);
  std::_Exit(101);
}

// The configuration is one large construction; it is built on a thread with an 8 MiB stack.
AppConfig build_config_on_large_stack() {
  constexpr std::size_t stack_size = 8 * 1024 * 1024;
  struct Job {
    std::optional<AppConfig> config;
    std::string error;
  } job;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, stack_size);
  pthread_t thread;
  const int created = pthread_create(
      &thread, &attributes,
      [](void* data) -> void* {
        auto* work = static_cast<Job*>(data);
        try {
          work->config = build_config();
        } catch (const std::exception& error) {
          work->error = error.what();
        }
        return nullptr;
      },
      &job);
  pthread_attr_destroy(&attributes);
  if (created != 0) stop("unable to create thread with 8MiB stack");
  pthread_join(thread, nullptr);
  if (!job.config) stop("failed to build the configuration: " + job.error);
  return std::move(*job.config);
}

// The longest the end waits for the session: a refresh with a reachable service takes well under it.
constexpr std::chrono::seconds session_settle_wait{5};

}  // namespace

std::expected<void, std::string> setup_app(App& app, const AppConfig& config) {
  // Any text starts the self-test, the empty one included (its report then cannot be written); a value
  // that is not UTF-8 counts as unset.
  if (const char* report = std::getenv("HV_UPDATE_SELFTEST"); report && is_valid_utf8(report)) {
    spawn_update_self_test(app, config.updater, config.identity.version, report);
  }
  if (auto error =
          app.shell.set_application_menu(application_menu(), [&app](std::string_view id) { on_menu_event(app, id); })) {
    return std::unexpected(*error);
  }
  return {};
}

void on_run_event(AuthState& auth, RunEvent event) {
  if (event != RunEvent::exit) return;
  // The process ends without waiting for its tasks. A refresh the service has answered with a new
  // refresh token, cut off before the keychain holds it, would leave the old one there, which the
  // service no longer takes: the next start would be signed out. A sign-out cut off would leave its
  // token behind.
  (void)auth.settle_within(session_settle_wait);
  clear_app_temp_dir();
}

void run(ShellBuilder& builder, DesktopServices desktop, const std::function<void(AppConfig&)>& adjust) {
  builder.register_service(PlatformService::dialogs);
  builder.register_service(PlatformService::notifications);
  builder.register_service(PlatformService::updater);
  builder.register_service(PlatformService::process);

  Runtime runtime;
  AuthState auth;  // signed out: no server, no token
  CurlHttpClient http(root_certificates());
  std::optional<App> app;  // bound once the shell exists; the hooks run only after that
  AppConfig config;

  builder.install(ShellHooks{
      .setup = [&app, &config] { return setup_app(*app, config); },
      .window_event = [&app](WindowEvent& event) { on_window_event(*app, event); },
      .command = [&app](Call& call) { return command_dispatcher(*app, call); },
      .run_event = [&auth](RunEvent event) { on_run_event(auth, event); },
      .updater = [&app, &config](std::string_view operation,
                                 Answer answer) { updater_service(*app, config, operation, std::move(answer)); },
  });

  config = build_config_on_large_stack();
  if (adjust) adjust(config);
  auto shell = builder.build(config);
  if (!shell) stop("error while running Brivan QOR: " + shell.error());
  app.emplace(App{**shell, runtime, desktop.revealer, auth, http, desktop.keychain, desktop.opener});
  const int code = (*shell)->run_loop();
  // Tasks may still be running (a sign-in wait, a stream): end without unwinding what they use.
  std::fflush(nullptr);
  std::_Exit(code);
}

}  // namespace hv

// The GTK/WebKitGTK window shell: windows by label, one shared web context, the page and local-file
// schemes, and the bridge to the command dispatcher.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/shell_builder.h"
#include "lib/asset_scope.h"
#include "lib/program_end.h"
#include "platform/linux/glib_ptr.h"
#include "platform/linux/media_server.h"
#include "platform/linux/menu_bar.h"

namespace hv::linux_shell {

class GtkShell;

// Files dragged over a window from the desktop.
struct DropState {
  bool hovering = false;
  bool dropping = false;       // the window asked for the dropped data
  bool leave_pending = false;  // GTK reports a leave just before every drop
};

struct NativeWindow {
  GtkShell* shell = nullptr;
  std::string label;
  GtkWidget* window = nullptr;  // owned by GTK as a toplevel
  GtkWidget* box = nullptr;     // the menu bar above the web view
  GtkWidget* menubar = nullptr;
  WebKitWebView* view = nullptr;
  GObjectPtr<WebKitUserContentManager> content;
  std::string nonce;  // known only to the page's bridge script
  std::string title;  // without the badge
  std::optional<std::int64_t> badge;
  bool hold_close = false;  // the page asked to hear of close requests first
  DropState drop;
};

// How the program was started, so it can start itself again.
struct Launch {
  std::filesystem::path executable;
  std::vector<std::string> arguments;  // argv as given, the program's name first
};

class GtkShell final : public Shell {
 public:
  GtkShell(AppConfig config, ShellHooks hooks, std::set<PlatformService> services, bool automation, Launch launch);
  ~GtkShell() override;

  std::optional<std::string> build_window(const WindowSpec& spec) override;
  bool has_window(std::string_view label) const override;
  std::vector<std::string> window_labels() const override;
  void show(std::string_view label) override;
  void hide(std::string_view label) override;
  void focus(std::string_view label) override;
  void unminimize(std::string_view label) override;
  void request_close(std::string_view label) override;
  std::optional<std::string> print(std::string_view label, PageOrientation orientation) override;
  void widen_asset_scope(const std::filesystem::path& folder) override;
  void run_on_main(std::function<void()> work) override;
  void run_on_main_after(std::chrono::milliseconds delay, std::function<void()> work) override;
  std::optional<std::string> set_application_menu(const MenuBar& menu,
                                                  std::function<void(std::string_view id)> chosen) override;
  void exit(int code) override;
  void emit(std::string_view event, const Json& payload) override;
  int run_loop() override;

  const AppConfig& config() const { return config_; }
  const ShellHooks& hooks() const { return hooks_; }
  const AssetScope& scope() const { return scope_; }
  // Where pages address local media files; empty when the media server could not start.
  std::string media_base() const { return media_ ? media_->media_base() : std::string(); }
  WebKitWebContext* context() const { return context_.get(); }
  bool has_service(PlatformService service) const { return services_.contains(service); }
  NativeWindow* find(std::string_view label) const;
  const Launch& launch() const { return launch_; }
  // Ends the event loop once the pages that hold their closes have finished their pending saves (at
  // most ProgramEnd::save_wait), as Quit does.
  void quit();
  // Ends the event loop as `quit` does and starts the program again in place of this process.
  void relaunch();
  // The page holds its window's closes, or lets go of them.
  void set_hold_close(NativeWindow& window, bool hold);
  void set_title(NativeWindow& window, std::string title);
  void set_badge(NativeWindow& window, std::optional<std::int64_t> count);
  // Delivers an event to the page of one window (main thread).
  void deliver(NativeWindow& window, std::string_view event, const Json& payload) const;

 private:
  static gboolean on_delete(GtkWidget* widget, GdkEvent* event, gpointer data);
  static void on_destroy(GtkWidget* widget, gpointer data);
  static gboolean on_focus_change(GtkWidget* widget, GdkEventFocus* event, gpointer data);
  static void on_automation_started(WebKitWebContext* context, WebKitAutomationSession* session, gpointer data);
  static WebKitWebView* on_automation_web_view(WebKitAutomationSession* session, gpointer data);
  static gboolean on_map(GtkWidget* widget, GdkEvent* event, gpointer data);
  void window_event(NativeWindow& window, WindowEventKind kind, bool* prevent_close = nullptr) const;
  void system_item(NativeWindow& window, SystemItem item);

  AppConfig config_;
  ShellHooks hooks_;
  std::set<PlatformService> services_;
  bool automation_;
  AssetScope scope_;
  std::unique_ptr<MediaServer> media_;
  GObjectPtr<WebKitWebContext> context_;
  std::map<std::string, std::unique_ptr<NativeWindow>, std::less<>> windows_;
  bool main_handed_to_automation_ = false;
  int automation_windows_ = 0;
  int exit_code_ = 0;
  bool relaunching_ = false;
  ProgramEnd ending_;
  Launch launch_;
  AppMenu menu_;
};

}  // namespace hv::linux_shell

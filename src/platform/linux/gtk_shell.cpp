#include "platform/linux/gtk_shell.h"

#include <cstdio>
#include "lib/text.h"
#include <random>

#include "lib/grants.h"
#include "platform/linux/bridge_host.h"
#include "platform/linux/first_paint.h"
#include "platform/linux/uri_schemes.h"
#include "server/temp_folder.h"

namespace hv::linux_shell {
namespace {

constexpr std::string_view page_origin = "halvanto://localhost/";

std::string new_nonce() {
  std::random_device random;
  std::string nonce;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", random());
    nonce += part;
  }
  return nonce;
}

// Website data (local storage above all) lives in one persistent folder shared by every window, so
// the windows see each other's settings and "storage" events.
GObjectPtr<WebKitWebContext> make_context(const AppConfig& config) {
  const std::string data = std::string(g_get_user_data_dir()) + "/" + config.identity.identifier;
  const std::string cache = std::string(g_get_user_cache_dir()) + "/" + config.identity.identifier;
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  return GObjectPtr<WebKitWebContext>(webkit_web_context_new_with_website_data_manager(manager.get()));
}

// Frames may show local files; nothing navigates to the network. A document that is not an embedded
// page gets no bridge (see bridge_host.cpp), wherever it is shown.
bool allowed_navigation(std::string_view uri) {
  return uri.starts_with(page_origin) || uri == "about:blank" || uri.starts_with("asset:") ||
         uri.starts_with("blob:") || uri.starts_with("data:");
}

// Pages stay on the embedded pages: no navigation elsewhere, no windows of their own.
gboolean on_decide_policy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type, gpointer) {
  if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
    webkit_policy_decision_ignore(decision);
    return TRUE;
  }
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri && allowed_navigation(uri)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

}  // namespace

GtkShell::GtkShell(AppConfig config, ShellHooks hooks, std::set<PlatformService> services, bool automation)
    : config_(std::move(config)),
      hooks_(std::move(hooks)),
      services_(std::move(services)),
      automation_(automation),
      scope_(app_temp_dir().parent_path()),
      context_(make_context(config_)) {
  register_schemes(*this, context_.get());
  if (automation_) {
    webkit_web_context_set_automation_allowed(context_.get(), TRUE);
    g_signal_connect(context_.get(), "automation-started", G_CALLBACK(on_automation_started), this);
  }
}

GtkShell::~GtkShell() {
  for (auto& [label, window] : windows_) {
    g_signal_handlers_disconnect_by_data(window->window, window.get());
    gtk_widget_destroy(window->window);
  }
}

NativeWindow* GtkShell::find(std::string_view label) const {
  const auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

std::optional<std::string> GtkShell::build_window(const WindowSpec& spec) {
  if (windows_.contains(spec.label)) return concat("a window with label `", spec.label, "` already exists");
  auto native = std::make_unique<NativeWindow>();
  native->shell = this;
  native->label = spec.label;
  native->nonce = new_nonce();
  native->content.reset(webkit_user_content_manager_new());
  attach_bridge(*this, *native);

  native->view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "user-content-manager",
                                              native->content.get(), "is-controlled-by-automation", automation_, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(native->view);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  if (g_getenv("HV_CONSOLE")) webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  g_signal_connect(native->view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(native->view, "create", G_CALLBACK(on_create), nullptr);
  if (spec.label == config_.main_window.label) report_first_paint_when_asked(native->view);

  native->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(native->window), spec.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(native->window), spec.width, spec.height);
  if (spec.min_width > 0 || spec.min_height > 0) {
    GdkGeometry geometry{};
    geometry.min_width = spec.min_width;
    geometry.min_height = spec.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(native->window), nullptr, &geometry, GDK_HINT_MIN_SIZE);
  }
  gtk_container_add(GTK_CONTAINER(native->window), GTK_WIDGET(native->view));
  g_signal_connect(native->window, "delete-event", G_CALLBACK(on_delete), native.get());
  g_signal_connect(native->window, "destroy", G_CALLBACK(on_destroy), native.get());
  g_signal_connect(native->window, "focus-in-event", G_CALLBACK(on_focus_change), native.get());
  g_signal_connect(native->window, "focus-out-event", G_CALLBACK(on_focus_change), native.get());

  const std::string address = std::string(page_origin) + spec.url;
  webkit_web_view_load_uri(native->view, address.c_str());
  gtk_widget_show_all(native->window);
  windows_.emplace(spec.label, std::move(native));
  return std::nullopt;
}

bool GtkShell::has_window(std::string_view label) const { return find(label) != nullptr; }

std::vector<std::string> GtkShell::window_labels() const {
  std::vector<std::string> labels;
  for (const auto& [label, window] : windows_) labels.push_back(label);
  return labels;
}

void GtkShell::show(std::string_view label) {
  if (auto* w = find(label)) gtk_widget_show(w->window);
}

void GtkShell::hide(std::string_view label) {
  if (auto* w = find(label)) gtk_widget_hide(w->window);
}

void GtkShell::focus(std::string_view label) {
  if (auto* w = find(label)) gtk_window_present(GTK_WINDOW(w->window));
}

void GtkShell::unminimize(std::string_view label) {
  if (auto* w = find(label)) gtk_window_deiconify(GTK_WINDOW(w->window));
}

void GtkShell::request_close(std::string_view label) {
  if (auto* w = find(label)) gtk_window_close(GTK_WINDOW(w->window));
}

std::optional<std::string> GtkShell::print(std::string_view label) {
  auto* w = find(label);
  if (!w) return concat("window `", label, "` not found");
  // The print dialog runs its own loop: open it after this call has been answered.
  run_on_main([this, name = std::string(label)] {
    if (auto* window = find(name)) {
      GObjectPtr<WebKitPrintOperation> operation(webkit_print_operation_new(window->view));
      webkit_print_operation_run_dialog(operation.get(), GTK_WINDOW(window->window));
    }
  });
  return std::nullopt;
}

void GtkShell::widen_asset_scope(const std::filesystem::path& folder) { scope_.allow_folder(folder); }

void GtkShell::run_on_main(std::function<void()> work) {
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

void GtkShell::exit(int code) {
  run_on_main([this, code] {
    exit_code_ = code;
    gtk_main_quit();
  });
}

void GtkShell::deliver(NativeWindow& window, std::string_view event, const nlohmann::json& payload) const {
  if (!service_granted(config_.capability, window.label, "event", "listen")) return;
  // JSON with every non-ASCII character escaped is a valid script expression.
  const std::string script = "window.__halvantoDeliver && window.__halvantoDeliver(" +
                             nlohmann::json(event).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) + "," +
                             payload.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) + ");";
  webkit_web_view_evaluate_javascript(window.view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void GtkShell::emit(std::string_view event, const nlohmann::json& payload) {
  run_on_main([this, name = std::string(event), payload] {
    for (auto& [label, window] : windows_) deliver(*window, name, payload);
  });
}

void GtkShell::window_event(NativeWindow& window, WindowEventKind kind, bool* prevent_close) {
  if (!hooks_.window_event) return;
  WindowEvent event{window.label, kind, false};
  hooks_.window_event(event);
  if (prevent_close) *prevent_close = event.prevent_close;
}

gboolean GtkShell::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto* shell = window->shell;
  bool prevent = false;
  shell->window_event(*window, WindowEventKind::close_requested, &prevent);
  return prevent ? TRUE : FALSE;
}

void GtkShell::on_destroy(GtkWidget*, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto* shell = window->shell;
  g_signal_handlers_disconnect_by_data(window->content.get(), window);
  const std::string label = window->label;
  auto node = shell->windows_.extract(label);  // freed at the end of this handler
  shell->window_event(*window, WindowEventKind::destroyed);
  if (shell->windows_.empty()) {
    if (shell->hooks_.run_event) shell->hooks_.run_event(RunEvent::exit_requested);
    gtk_main_quit();
  }
}

gboolean GtkShell::on_focus_change(GtkWidget*, GdkEventFocus* event, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto* shell = window->shell;
  shell->window_event(*window, event->in ? WindowEventKind::focused : WindowEventKind::unfocused);
  return FALSE;
}

void GtkShell::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "Brivan QOR");
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_web_view), data);
}

// The driver's first browsing context is the main window; further ones are windows of their own,
// whose labels match no grant.
WebKitWebView* GtkShell::on_automation_web_view(WebKitAutomationSession*, gpointer data) {
  auto* shell = static_cast<GtkShell*>(data);
  if (!shell->main_handed_to_automation_) {
    shell->main_handed_to_automation_ = true;
    if (auto* main = shell->find(shell->config_.main_window.label)) return main->view;
  }
  const std::string label = concat("automation-", ++shell->automation_windows_);
  if (shell->build_window({label, "index.html", label, 800, 600, 0, 0})) return nullptr;
  return shell->find(label)->view;
}

int GtkShell::run_loop() {
  if (hooks_.run_event) hooks_.run_event(RunEvent::ready);
  auto failed = build_window(config_.main_window);
  if (!failed && hooks_.setup) {
    if (auto setup = hooks_.setup(); !setup) failed = setup.error();
  }
  if (failed) {
    std::fprintf(stderr, "Failed to setup app: %s\n", failed->c_str());
    return 101;
  }
  gtk_main();
  if (hooks_.run_event) hooks_.run_event(RunEvent::exit);
  return exit_code_;
}

}  // namespace hv::linux_shell

/*
 * Runs the application's windows on GTK's main loop, each a toplevel around a web view that loads
 * an embedded page. run_loop builds the main window, runs the setup hook and stays in gtk_main
 * until the last window is destroyed or exit is called. windows_ owns the windows by label:
 * build_window adds them, on_destroy takes them out, and deferred work looks them up again with
 * find. Quitting passes through ending_, which is given the windows that hold their close.
 */
#include "platform/linux/gtk_shell.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/grants.h"
#include "lib/text.h"
#include "platform/linux/bridge_host.h"
#include "platform/linux/file_drop.h"
#include "platform/linux/first_paint.h"
#include "platform/linux/media_server.h"
#include "platform/linux/page_focus.h"
#include "platform/linux/printing.h"
#include "platform/linux/uri_schemes.h"
#include "platform/linux/webkit_ptr.h"
#include "server/random_token.h"
#include "server/temp_folder.h"

namespace hv::linux_shell {
namespace {

constexpr std::string_view page_origin = "halvanto://localhost/";

// Website data (local storage above all) lives in one persistent folder shared by every window, so
// the windows see each other's settings and "storage" events. Plain http from the web views goes to
// the media server, the only http they have any business with (pages reach the service through
// commands), so media elements can play local files.
GObjectPtr<WebKitWebContext> make_context(const AppConfig& config, const MediaServer* media) {
  // The identifier names both folders, so changing it makes the application start with empty
  // website data.
  const std::string data = std::string(g_get_user_data_dir()) + "/" + config.identity.identifier;
  const std::string cache = std::string(g_get_user_cache_dir()) + "/" + config.identity.identifier;
  GObjectPtr<WebKitWebsiteDataManager> manager(webkit_website_data_manager_new(
      "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr));
  if (media) {
    WebKitNetworkProxySettings* proxy = webkit_network_proxy_settings_new(nullptr, nullptr);
    webkit_network_proxy_settings_add_proxy_for_scheme(proxy, "http", media->proxy_address().c_str());
    webkit_website_data_manager_set_network_proxy_settings(manager.get(), WEBKIT_NETWORK_PROXY_MODE_CUSTOM, proxy);
    webkit_network_proxy_settings_free(proxy);
  }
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
  // FALSE leaves the decision to WebKit's default handling, as for responses here; TRUE says it
  // has been made. A navigation without a URI is refused below.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  auto* action = webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (uri && allowed_navigation(uri)) return FALSE;
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

GtkWidget* on_create(WebKitWebView*, WebKitNavigationAction*, gpointer) { return nullptr; }

// The window title shows the badge count, since this desktop has no per-window badge of its own.
std::string badged_title(const std::string& title, const std::optional<std::int64_t>& badge) {
  // Title "Case" with badge 3 gives "Case (3)". A badge of 0 still shows as "(0)"; only an absent
  // one leaves the title bare.
  return badge ? concat(title, " (", *badge, ")") : title;
}

}  // namespace

// The media server is started with scope_, and the context reads config_ and media_. Members are
// initialized in the order the class declares them, so the declarations must keep scope_ before
// media_, and config_ and media_ before context_.
GtkShell::GtkShell(AppConfig config, ShellHooks hooks, std::set<PlatformService> services, bool automation,
                   Launch launch)
    : config_(std::move(config)),
      hooks_(std::move(hooks)),
      services_(std::move(services)),
      automation_(automation),
      scope_(app_temp_dir().parent_path()),
      media_(MediaServer::start(scope_)),
      context_(make_context(config_, media_.get())),
      launch_(std::move(launch)) {
  // Registered before build_window can run, so the scheme of the embedded pages is known when the
  // first view loads one.
  register_schemes(*this, context_.get());
  if (automation_) {
    webkit_web_context_set_automation_allowed(context_.get(), TRUE);
    g_signal_connect(context_.get(), "automation-started", G_CALLBACK(on_automation_started), this);
  }
}

GtkShell::~GtkShell() {
  for (auto& [label, window] : windows_) {
    // Disconnected before the destroy: otherwise on_destroy would take the entry out of windows_
    // while this loop walks it, and would call the hooks and gtk_main_quit.
    g_signal_handlers_disconnect_by_data(window->window, window.get());
    gtk_widget_destroy(window->window);
  }
}

NativeWindow* GtkShell::find(std::string_view label) const {
  const auto it = windows_.find(label);
  return it == windows_.end() ? nullptr : it->second.get();
}

// Returns nothing on success and the reason on failure, so a result that tests true means that no
// window was made.
std::optional<std::string> GtkShell::build_window(const WindowSpec& spec) {
  if (windows_.contains(spec.label)) return concat("a window with label `", spec.label, "` already exists");
  auto native = std::make_unique<NativeWindow>();
  native->shell = this;
  native->label = spec.label;
  native->nonce = hex_lower(random_bytes(16));
  native->content.reset(webkit_user_content_manager_new());
  attach_bridge(*this, *native);

  // These are construct-only properties: context, content manager and automation flag must be
  // given here and cannot be set on a finished view.
  native->view =
      WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_.get(), "user-content-manager",
                                   native->content.get(), "is-controlled-by-automation", automation_, nullptr));
  WebKitSettings* settings = webkit_web_view_get_settings(native->view);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);
  webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
  if (g_getenv("HV_CONSOLE")) webkit_settings_set_enable_write_console_messages_to_stdout(settings, TRUE);
  g_signal_connect(native->view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(native->view, "create", G_CALLBACK(on_create), nullptr);
  if (spec.label == config_.main_window.label) report_first_paint_when_asked(native->view);

  native->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  native->title = spec.title;
  gtk_window_set_title(GTK_WINDOW(native->window), spec.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(native->window), spec.width, spec.height);
  // One positive value is enough to set the hint, and the other stays 0: a minimum of 400 by 0
  // limits the width alone.
  if (spec.min_width > 0 || spec.min_height > 0) {
    GdkGeometry geometry{};
    geometry.min_width = spec.min_width;
    geometry.min_height = spec.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(native->window), nullptr, &geometry, GDK_HINT_MIN_SIZE);
  }
  native->box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
  // Packed from the end, so a widget packed from the start sits above the view even if it is added
  // later, and the view fills the remaining room.
  gtk_box_pack_end(GTK_BOX(native->box), GTK_WIDGET(native->view), TRUE, TRUE, 0);
  gtk_container_add(GTK_CONTAINER(native->window), native->box);
  // Covers windows built after the menu was set; set_application_menu attaches it to those that
  // already exist.
  if (menu_.built()) menu_.attach(*native, GTK_BOX(native->box));
  attach_file_drop(*this, *native);
  keep_focus_in_page(GTK_WINDOW(native->window), native->view);
  g_signal_connect(native->window, "delete-event", G_CALLBACK(on_delete), native.get());
  g_signal_connect(native->window, "map-event", G_CALLBACK(on_map), native.get());
  g_signal_connect(native->window, "destroy", G_CALLBACK(on_destroy), native.get());
  g_signal_connect(native->window, "focus-in-event", G_CALLBACK(on_focus_change), native.get());
  g_signal_connect(native->window, "focus-out-event", G_CALLBACK(on_focus_change), native.get());

  const std::string address = std::string(page_origin) + spec.url;
  webkit_web_view_load_uri(native->view, address.c_str());
  gtk_widget_show_all(native->window);
  gtk_widget_grab_focus(GTK_WIDGET(native->view));
  // The signal handlers above hold the raw pointer, which stays valid because moving the
  // unique_ptr does not move the window. Until this line find does not know the label.
  windows_.emplace(spec.label, std::move(native));
  return std::nullopt;
}

bool GtkShell::has_window(std::string_view label) const { return find(label) != nullptr; }

std::vector<std::string> GtkShell::window_labels() const {
  std::vector<std::string> labels;
  labels.reserve(windows_.size());
  for (const auto& [label, window] : windows_) labels.push_back(label);
  return labels;
}

// An unknown label is passed over silently here and in hide, focus, unminimize and request_close,
// whereas print returns an error text.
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
  // Goes through "delete-event", so on_delete can still refuse or postpone the close; destroying
  // the widget directly would skip that.
  if (auto* w = find(label)) gtk_window_close(GTK_WINDOW(w->window));
}

std::optional<std::string> GtkShell::print(std::string_view label, PageOrientation orientation) {
  auto* w = find(label);
  if (!w) return concat("window `", label, "` not found");
  // The print dialog runs its own loop: open it after this call has been answered.
  run_on_main([this, name = std::string(label), orientation] {
    // Looked up again by name, since the window may have been closed after print returned.
    if (auto* window = find(name)) print_view(window->view, GTK_WINDOW(window->window), orientation);
  });
  return std::nullopt;
}

void GtkShell::widen_asset_scope(const std::filesystem::path& folder) { scope_.allow_folder(folder); }

void GtkShell::run_on_main(std::function<void()> work) {
  // Always a source of the main context: invoking it directly would run the work on the calling thread
  // whenever the main thread is not inside the loop (before it starts, for example).
  run_on_main_after(std::chrono::milliseconds(0), std::move(work));
}

// GLib owns the heap copy of the work and deletes it through the last callback once the source is
// removed, which is after a single run. The delay must not be negative: in the cast to guint, -1
// would become 4294967295 ms, about 49 days.
void GtkShell::run_on_main_after(std::chrono::milliseconds delay, std::function<void()> work) {
  g_timeout_add_full(
      G_PRIORITY_DEFAULT, static_cast<guint>(delay.count()),
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(work)),
      [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

std::optional<std::string> GtkShell::set_application_menu(const MenuBar& menu,
                                                          std::function<void(std::string_view id)> chosen) {
  // The menu can be set once; a second call changes nothing and returns this text.
  if (menu_.built()) return "the application menu is already set";
  if (auto error =
          menu_.build(menu, std::move(chosen), [this](NativeWindow& w, SystemItem item) { system_item(w, item); })) {
    return error;
  }
  for (auto& [label, window] : windows_) menu_.attach(*window, GTK_BOX(window->box));
  return std::nullopt;
}

// Acts on the window handed over by the menu, except for quit, which ends the whole application.
// The editing commands go to the web view, so they work on the page's own selection.
void GtkShell::system_item(NativeWindow& window, SystemItem item) {
  GtkWindow* gtk = GTK_WINDOW(window.window);
  switch (item) {
    case SystemItem::about:
      gtk_show_about_dialog(gtk, "program-name", config_.identity.product_name.c_str(), "version",
                            config_.identity.version.c_str(), "comments", config_.identity.description.c_str(),
                            "logo-icon-name", "text-x-generic", nullptr);
      break;
    case SystemItem::quit:
      quit();
      break;
    case SystemItem::cut:
      webkit_web_view_execute_editing_command(window.view, WEBKIT_EDITING_COMMAND_CUT);
      break;
    case SystemItem::copy:
      webkit_web_view_execute_editing_command(window.view, WEBKIT_EDITING_COMMAND_COPY);
      break;
    case SystemItem::paste:
      webkit_web_view_execute_editing_command(window.view, WEBKIT_EDITING_COMMAND_PASTE);
      break;
    case SystemItem::select_all:
      webkit_web_view_execute_editing_command(window.view, WEBKIT_EDITING_COMMAND_SELECT_ALL);
      break;
    case SystemItem::minimize:
      gtk_window_iconify(gtk);
      break;
    case SystemItem::zoom:
      gtk_window_is_maximized(gtk) ? gtk_window_unmaximize(gtk) : gtk_window_maximize(gtk);
      break;
  }
}

void GtkShell::set_title(NativeWindow& window, std::string title) {
  // The bare title is kept apart from the badge, so a count going from 3 to 4 gives "Case (4)" and
  // not "Case (3) (4)".
  window.title = std::move(title);
  gtk_window_set_title(GTK_WINDOW(window.window), badged_title(window.title, window.badge).c_str());
}

void GtkShell::set_badge(NativeWindow& window, std::optional<std::int64_t> count) {
  window.badge = count;
  gtk_window_set_title(GTK_WINDOW(window.window), badged_title(window.title, window.badge).c_str());
}

void GtkShell::exit(int code) {
  // Posted, not run at once: gtk_main_quit needs a running loop, so an exit requested during setup
  // takes effect when gtk_main starts. It also keeps the write to exit_code_ on the main thread.
  run_on_main([this, code] {
    exit_code_ = code;
    gtk_main_quit();
  });
}

void GtkShell::quit() {
  std::vector<std::string> holding;
  for (const auto& [label, window] : windows_) {
    if (window->hold_close) holding.push_back(label);
  }
  // Takes a label and looks it up when called, so a window that has closed in the meantime is
  // skipped.
  const auto ask = [this](std::string_view label) {
    if (auto* window = find(label)) deliver(*window, "quit-requested", nullptr);
  };
  ending_.begin(*this, holding, ask, [this] { exit(0); });
}

void GtkShell::relaunch() {
  // Only a mark: run_loop reads it after the loop has ended and then replaces the process, so a
  // relaunch goes through the same steps as a quit.
  relaunching_ = true;
  quit();
}

void GtkShell::set_hold_close(NativeWindow& window, bool hold) {
  window.hold_close = hold;
  // A window that stops holding its close is reported to ending_, just as a destroyed one is in
  // on_destroy.
  if (!hold) ending_.released(window.label);
}

// Calls a function in the page by script, for instance
// window.__halvantoDeliver("quit-requested",null). The test in front of the call makes it do
// nothing in a page that lacks the function, and the replace handler turns invalid UTF-8 into a
// substitute character where dump would otherwise throw.
void GtkShell::deliver(NativeWindow& window, std::string_view event, const Json& payload) const {
  // A window not granted event listening is skipped without an error, so callers need not check
  // first.
  if (!service_granted(config_.capability, window.label, "event", "listen")) return;
  // JSON with every non-ASCII character escaped is a valid script expression.
  const std::string script = "window.__halvantoDeliver && window.__halvantoDeliver(" +
                             Json(event).dump(-1, ' ', true, Json::error_handler_t::replace) + "," +
                             payload.dump(-1, ' ', true, Json::error_handler_t::replace) + ");";
  webkit_web_view_evaluate_javascript(window.view, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr,
                                      nullptr, nullptr, nullptr);
}

void GtkShell::emit(std::string_view event, const Json& payload) {
  // Name and payload are copied into the posted work, as the caller's may be gone when it runs.
  // The event reaches the windows that exist at that moment, not those at the time of the call.
  run_on_main([this, name = std::string(event), payload] {
    for (auto& [label, window] : windows_) deliver(*window, name, payload);
  });
}

// Leaves *prevent_close untouched when no hook is set, so the caller must initialize it, as
// on_delete does with false.
void GtkShell::window_event(NativeWindow& window, WindowEventKind kind, bool* prevent_close) const {
  if (!hooks_.window_event) return;
  WindowEvent event{window.label, kind, false};
  hooks_.window_event(event);
  if (prevent_close) *prevent_close = event.prevent_close;
}

// The application's hook decides first, and a close it prevents is not announced to the page. TRUE
// keeps the window open; FALSE lets GTK destroy it, which leads to on_destroy.
gboolean GtkShell::on_delete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto* shell = window->shell;
  bool prevent = false;
  shell->window_event(*window, WindowEventKind::close_requested, &prevent);
  if (prevent) return TRUE;
  // A page that holds its close hears of the request and closes the window itself when it is ready.
  if (window->hold_close) {
    shell->deliver(*window, "close-requested", nullptr);
    return TRUE;
  }
  return FALSE;
}

void GtkShell::on_destroy(GtkWidget*, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto* shell = window->shell;
  // The content manager is reference-counted and may outlive the window, so handlers that carry
  // this window as their data must go before it is freed.
  g_signal_handlers_disconnect_by_data(window->content.get(), window);
  const std::string label = window->label;
  // Taken out before the hook and ending_ are told, so both find the window gone from windows_,
  // while the node keeps the object alive for the rest of this handler.
  auto node = shell->windows_.extract(label);  // freed at the end of this handler
  shell->window_event(*window, WindowEventKind::destroyed);
  shell->ending_.released(label);
  // Closing the last window ends the loop directly, without passing through exit, so exit_code_
  // keeps the value it had.
  if (shell->windows_.empty()) {
    if (shell->hooks_.run_event) shell->hooks_.run_event(RunEvent::exit_requested);
    gtk_main_quit();
  }
}

// Without a window manager nothing gives a new window the focus; asking for it once the window is on
// screen lets the page's document.hasFocus() follow the window that was opened or brought forward.
gboolean GtkShell::on_map(GtkWidget* widget, GdkEvent*, gpointer) {
  gtk_window_present(GTK_WINDOW(widget));
  return FALSE;
}

gboolean GtkShell::on_focus_change(GtkWidget*, GdkEventFocus* event, gpointer data) {
  auto* window = static_cast<NativeWindow*>(data);
  auto* shell = window->shell;
  // The urgency hint has done its work once the user is in the window.
  if (event->in) gtk_window_set_urgency_hint(GTK_WINDOW(window->window), FALSE);
  shell->window_event(*window, event->in ? WindowEventKind::focused : WindowEventKind::unfocused);
  // FALSE lets GTK's own handler run too, which passes the keyboard focus on to the widget inside
  // the window.
  return FALSE;
}

void GtkShell::on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const ApplicationInfoPtr info(webkit_application_info_new());
  webkit_application_info_set_name(info.get(), "Brivan QOR");
  webkit_automation_session_set_application_info(session, info.get());
  g_signal_connect(session, "create-web-view", G_CALLBACK(on_automation_web_view), data);
}

// The driver's first browsing context is the main window; further ones are windows of their own,
// whose labels match no grant.
WebKitWebView* GtkShell::on_automation_web_view(WebKitAutomationSession*, gpointer data) {
  auto* shell = static_cast<GtkShell*>(data);
  // The main window is offered once, at the first request. If it is gone by then, that request
  // falls through and gets a new window like the later ones.
  if (!shell->main_handed_to_automation_) {
    shell->main_handed_to_automation_ = true;
    if (auto* main = shell->find(shell->config_.main_window.label)) return main->view;
  }
  // The counter gives each window its own label, so build_window does not refuse it as a
  // duplicate. The two zeros below mean no minimum size.
  const std::string label = concat("automation-", ++shell->automation_windows_);
  if (shell->build_window({label, "index.html", label, 800, 600, 0, 0})) return nullptr;
  return shell->find(label)->view;
}

// Returns the process exit code. The ready event comes before any window exists, and setup runs
// only once the main window has been built, so setup can find it by label.
int GtkShell::run_loop() {
  if (hooks_.run_event) hooks_.run_event(RunEvent::ready);
  auto failed = build_window(config_.main_window);
  if (!failed && hooks_.setup) {
    if (auto setup = hooks_.setup(); !setup) failed = setup.error();
  }
  if (failed) {
    std::fprintf(stderr, "Failed to setup app: %s\n", failed->c_str());
    // Leaves before gtk_main, so the exit event is not sent on this path.
    return 101;
  }
  gtk_main();
  if (hooks_.run_event) hooks_.run_event(RunEvent::exit);
  if (relaunching_) {
    // The installed program, which an update may have replaced since this one started.
    std::error_code missing;
    // The error_code overload does not throw; a check that fails counts as a missing file.
    // /proc/self/exe then still starts the running program, even if its file has been deleted.
    const std::string program =
        std::filesystem::exists(launch_.executable, missing) ? launch_.executable.string() : "/proc/self/exe";
    // execv wants an array ended by a null pointer, hence the extra place: two arguments make
    // three entries. The pointers lead into launch_.arguments, which must not change before the
    // call.
    std::vector<char*> argv;
    argv.reserve(launch_.arguments.size() + 1);
    for (auto& argument : launch_.arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // execv replaces the process without flushing stdio, so buffered output would be lost. It
    // returns only on failure, and the lines after it handle just that case.
    std::fflush(nullptr);
    ::execv(program.c_str(), argv.data());
    std::fprintf(stderr, "could not start %s again: %s\n", program.c_str(), std::strerror(errno));
    return 1;
  }
  return exit_code_;
}

}  // namespace hv::linux_shell

/*
 * Routes a page's call, given as area and operation names with JSON arguments, to a native
 * function through one constant table. call_service finds the entry, reads the arguments against
 * the entry's declaration and runs its function, which takes over the answer. Window operations
 * mostly go on to the shell or to GTK and resolve at once, while the updater hands the answer to
 * the application's hook. An operation whose service the platform has not registered is refused
 * just like an unknown one.
 */
#include "platform/linux/shell_services.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <span>

#include "lib/args.h"
#include "lib/text.h"
#include "platform/linux/dialogs.h"
#include "platform/linux/notifications.h"

namespace hv::linux_shell {
namespace {

// One operation of a shell service, with its arguments declared. `needs` describes them for the
// refusal of arguments that cannot be read: area.operation " needs " and the description.
struct Service {
  // Area and operation together are the lookup key, compared exactly and with case: "setTitle"
  // matches, "settitle" does not.
  std::string_view area;
  std::string_view operation;
  // A view of an array that must live as long as the table, which is why the argument lists are
  // namespace constants. Empty for operations without arguments.
  std::span<const ArgSpec> args;
  std::string_view needs;
  // Receives the answer by value and so becomes responsible for resolving or rejecting it.
  void (*run)(NativeWindow& window, const Args& args, Answer answer);
  std::optional<PlatformService> registered = std::nullopt;  // offered only when the platform registered it
};

void app_version(NativeWindow& w, const Args&, Answer answer) { answer.resolve(w.shell->config().identity.version); }
void app_name(NativeWindow& w, const Args&, Answer answer) { answer.resolve(w.shell->config().identity.product_name); }
void app_identifier(NativeWindow& w, const Args&, Answer answer) {
  answer.resolve(w.shell->config().identity.identifier);
}

// Moves the window with the pointer, for the pages' own title bars (called from a mouse press).
void start_dragging(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  gint x = 0;
  gint y = 0;
  // gtk_window_begin_move_drag expects the pointer in root window coordinates, which this call
  // gives, together with the pressed button (1, the primary one) and the time of the event being
  // handled.
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(window, 1, x, y, gtk_get_current_event_time());
}

// The window operations without arguments that answer null.
template <void (*act)(NativeWindow&)>
void window_act(NativeWindow& w, const Args&, Answer answer) {
  // The action may destroy the window, as the "destroy" entry does, so w is not used after it.
  act(w);
  answer.resolve(nullptr);
}

GtkWindow* gtk_of(NativeWindow& w) { return GTK_WINDOW(w.window); }

void toggle_maximize(NativeWindow& w) {
  GtkWindow* gtk = gtk_of(w);
  // Both calls are requests to the window manager, so the state may change only after the page has
  // its answer.
  gtk_window_is_maximized(gtk) ? gtk_window_unmaximize(gtk) : gtk_window_maximize(gtk);
}

void is_focused(NativeWindow& w, const Args&, Answer answer) {
  // gboolean is an int; the cast makes the answer a real boolean instead of a number.
  answer.resolve(static_cast<bool>(gtk_window_is_active(gtk_of(w))));
}
// As opened or last set, without the badge.
void title(NativeWindow& w, const Args&, Answer answer) { answer.resolve(w.title); }

constexpr ArgSpec set_title_args[] = {{"title", ArgType::text}};
void set_title(NativeWindow& w, const Args& args, Answer answer) {
  w.shell->set_title(w, args.text("title"));
  answer.resolve(nullptr);
}

constexpr ArgSpec set_badge_count_args[] = {{"count", ArgType::integer_or_null}};
void set_badge_count(NativeWindow& w, const Args& args, Answer answer) {
  const auto count = args.integer_or_null("count");
  // Null, zero and negative counts all clear the badge: 3 is passed on as 3, while 0 and -2 become
  // nullopt.
  w.shell->set_badge(w, count && *count > 0 ? count : std::nullopt);
  answer.resolve(nullptr);
}

constexpr ArgSpec hold_close_args[] = {{"hold", ArgType::boolean}};
void hold_close(NativeWindow& w, const Args& args, Answer answer) {
  w.shell->set_hold_close(w, args.boolean("hold"));
  answer.resolve(nullptr);
}

// A web view window of the page's choosing; its label decides what its page may call.
constexpr ArgSpec webview_create_args[] = {{"label", ArgType::text}, {"url", ArgType::text}};
void webview_create(NativeWindow& w, const Args& args, Answer answer) {
  const std::string& label = args.text("label");
  const std::string& url = args.text("url");
  if (label.empty() || url.find("://") != std::string::npos)
    return answer.reject_text("webview.create takes a label and an embedded page");
  // build_window returns a text only when it fails, and that text becomes the rejection. The label
  // is passed in the third place as well as the first.
  if (auto error = w.shell->build_window({label, url, label, 800, 600, 0, 0}))
    return answer.reject_text(std::move(*error));
  answer.resolve(nullptr);
}

// Restarting is the only way a page may end the program (after an update).
void relaunch(NativeWindow& w, const Args&, Answer answer) {
  w.shell->relaunch();
  answer.resolve(nullptr);
}

// The updater is the application's: the platform only hands it the call.
template <bool install>
void updater(NativeWindow& w, const Args&, Answer answer) {
  // The hook is tested before the answer is moved, so the rejection still has an answer to use.
  // Once called, the hook has to settle it, now or later.
  const auto& hook = w.shell->hooks().updater;
  if (!hook)
    return answer.reject_text(install ? "updater.downloadAndInstall is not available"
                                      : "updater.check is not available");
  hook(install ? "downloadAndInstall" : "check", std::move(answer));
}

// Each pair of names occurs once, so the order of the entries does not affect the lookup. The
// window lambdas capture nothing, which lets them be template arguments and window_act a plain
// function pointer. An entry without a last field is offered whatever the platform registered; a
// new one with arguments needs its ArgSpec list and the matching description.
constexpr Service services[] = {
    {"app", "version", {}, {}, app_version},
    {"app", "name", {}, {}, app_name},
    {"app", "identifier", {}, {}, app_identifier},
    {"window", "close", {}, {}, window_act<[](NativeWindow& w) { w.shell->request_close(w.label); }>},
    {"window", "destroy", {}, {}, window_act<[](NativeWindow& w) { gtk_widget_destroy(w.window); }>},
    {"window", "hide", {}, {}, window_act<[](NativeWindow& w) { w.shell->hide(w.label); }>},
    {"window", "show", {}, {}, window_act<[](NativeWindow& w) { w.shell->show(w.label); }>},
    {"window", "setFocus", {}, {}, window_act<[](NativeWindow& w) { w.shell->focus(w.label); }>},
    {"window", "unminimize", {}, {}, window_act<[](NativeWindow& w) { w.shell->unminimize(w.label); }>},
    {"window", "startDragging", {}, {}, window_act<[](NativeWindow& w) { start_dragging(gtk_of(w)); }>},
    {"window",
     "requestUserAttention",
     {},
     {},
     window_act<[](NativeWindow& w) { gtk_window_set_urgency_hint(gtk_of(w), TRUE); }>},
    {"window", "toggleMaximize", {}, {}, window_act<toggle_maximize>},
    {"window", "isFocused", {}, {}, is_focused},
    {"window", "title", {}, {}, title},
    {"window", "setTitle", set_title_args, "a text `title`", set_title},
    {"window", "setBadgeCount", set_badge_count_args, "a whole `count` or null", set_badge_count},
    {"window", "holdClose", hold_close_args, "a boolean `hold`", hold_close},
    {"webview", "create", webview_create_args, "texts `label` and `url`", webview_create},
    {"dialog", "open", dialog_args, dialog_needs, open_dialog, PlatformService::dialogs},
    {"dialog", "save", dialog_args, dialog_needs, save_dialog, PlatformService::dialogs},
    {"dialog", "message", dialog_args, dialog_needs, message_dialog, PlatformService::dialogs},
    {"notification", "isPermissionGranted", {}, {}, notification_permitted, PlatformService::notifications},
    {"notification", "requestPermission", {}, {}, notification_permission, PlatformService::notifications},
    {"notification", "notify", notify_args, notify_needs, notify, PlatformService::notifications},
    {"process", "relaunch", {}, {}, relaunch, PlatformService::process},
    {"updater", "check", {}, {}, updater<false>, PlatformService::updater},
    {"updater", "downloadAndInstall", {}, {}, updater<true>, PlatformService::updater},
};

}  // namespace

void call_service(NativeWindow& window, std::string_view area, std::string_view operation, Json args, Answer answer) {
  guarded(answer, [&] {
    const GtkShell& shell = *window.shell;
    const auto found = std::find_if(std::begin(services), std::end(services), [&](const Service& s) {
      // has_service is asked only for entries that name a service.
      return s.area == area && s.operation == operation && (!s.registered || shell.has_service(*s.registered));
    });
    if (found == std::end(services)) return answer.reject_text(concat(area, ".", operation, " is not available"));
    const auto read = Args::read(concat(area, ".", operation), found->args, std::move(args), window.label);
    // For window.setTitle with unreadable arguments this gives "window.setTitle needs a text
    // `title`".
    if (!read) return answer.reject_text(concat(area, ".", operation, " needs ", found->needs));
    // The answer is moved only here, after the last refusal that needs it. The arguments read
    // above end with this call, so an operation that finishes later must copy what it uses, as
    // notify does with its title and body.
    found->run(window, *read, std::move(answer));
  });
}

}  // namespace hv::linux_shell

#include "platform/linux/shell_services.h"

#include "lib/text.h"
#include "platform/linux/dialogs.h"
#include "platform/linux/notifications.h"

namespace hv::linux_shell {
namespace {

Reply ok(nlohmann::json value = nullptr) { return Reply{true, std::move(value)}; }
Reply refused(std::string text) { return Reply{false, std::move(text)}; }

Reply app_service(const GtkShell& shell, std::string_view operation) {
  const auto& identity = shell.config().identity;
  if (operation == "version") return ok(identity.version);
  if (operation == "name") return ok(identity.product_name);
  if (operation == "identifier") return ok(identity.identifier);
  return refused(concat("app.", operation, " is not available"));
}

// Moves the window with the pointer, for the pages' own title bars (called from a mouse press).
void start_dragging(GtkWindow* window) {
  GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
  gint x = 0;
  gint y = 0;
  gdk_device_get_position(pointer, nullptr, &x, &y);
  gtk_window_begin_move_drag(window, 1, x, y, gtk_get_current_event_time());
}

Reply window_service(NativeWindow& window, std::string_view operation, const nlohmann::json& args) {
  GtkWindow* gtk = GTK_WINDOW(window.window);
  GtkShell& shell = *window.shell;
  if (operation == "close") return shell.request_close(window.label), ok();
  if (operation == "destroy") return gtk_widget_destroy(window.window), ok();
  if (operation == "hide") return shell.hide(window.label), ok();
  if (operation == "show") return shell.show(window.label), ok();
  if (operation == "setFocus") return shell.focus(window.label), ok();
  if (operation == "unminimize") return shell.unminimize(window.label), ok();
  if (operation == "isFocused") return ok(static_cast<bool>(gtk_window_is_active(gtk)));
  if (operation == "title") return ok(window.title);  // as opened or last set, without the badge
  if (operation == "startDragging") return start_dragging(gtk), ok();
  if (operation == "requestUserAttention") return gtk_window_set_urgency_hint(gtk, TRUE), ok();
  if (operation == "toggleMaximize") {
    gtk_window_is_maximized(gtk) ? gtk_window_unmaximize(gtk) : gtk_window_maximize(gtk);
    return ok();
  }
  if (operation == "setTitle") {
    if (!args.contains("title") || !args["title"].is_string()) return refused("window.setTitle needs a text `title`");
    shell.set_title(window, args["title"].get<std::string>());
    return ok();
  }
  if (operation == "setBadgeCount") {
    const auto count = args.find("count");
    if (count == args.end() || count->is_null()) return shell.set_badge(window, std::nullopt), ok();
    if (!count->is_number_integer()) return refused("window.setBadgeCount needs a whole `count` or null");
    const auto n = count->get<std::int64_t>();
    shell.set_badge(window, n > 0 ? std::optional(n) : std::nullopt);
    return ok();
  }
  if (operation == "holdClose") {
    if (!args.contains("hold") || !args["hold"].is_boolean()) return refused("window.holdClose needs a boolean `hold`");
    window.hold_close = args["hold"].get<bool>();
    return ok();
  }
  return refused(concat("window.", operation, " is not available"));
}

// A web view window of the page's choosing; its label decides what its page may call.
Reply webview_service(GtkShell& shell, std::string_view operation, const nlohmann::json& args) {
  if (operation != "create") return refused(concat("webview.", operation, " is not available"));
  if (!args.contains("label") || !args["label"].is_string() || !args.contains("url") || !args["url"].is_string())
    return refused("webview.create needs texts `label` and `url`");
  const std::string label = args["label"].get<std::string>();
  const std::string url = args["url"].get<std::string>();
  if (label.empty() || url.find("://") != std::string::npos) return refused("webview.create takes a label and an embedded page");
  if (auto error = shell.build_window({label, url, label, 800, 600, 0, 0})) return refused(*error);
  return ok();
}

// Restarting is the only way a page may end the program (after an update).
Reply process_service(GtkShell& shell, std::string_view operation) {
  if (operation != "relaunch") return refused(concat("process.", operation, " is not available"));
  shell.relaunch();
  return ok();
}

}  // namespace

void call_service(NativeWindow& window, std::string_view area, std::string_view operation, const nlohmann::json& args,
                  std::function<void(Reply)> done) {
  GtkShell& shell = *window.shell;
  if (area == "app") return done(app_service(shell, operation));
  if (area == "window") return done(window_service(window, operation, args));
  if (area == "webview") return done(webview_service(shell, operation, args));
  if (area == "dialog" && shell.has_service(PlatformService::dialogs)) return dialog_service(window, operation, args, std::move(done));
  if (area == "notification" && shell.has_service(PlatformService::notifications)) {
    return notification_service(shell, operation, args, std::move(done));
  }
  if (area == "process" && shell.has_service(PlatformService::process)) return done(process_service(shell, operation));
  if (area == "updater" && shell.has_service(PlatformService::updater) && shell.hooks().updater) {
    return shell.hooks().updater(operation, std::move(done));
  }
  done(refused(concat(area, ".", operation, " is not available")));
}

}  // namespace hv::linux_shell

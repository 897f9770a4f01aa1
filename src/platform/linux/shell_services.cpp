#include "platform/linux/shell_services.h"

#include "lib/text.h"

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
  if (operation == "toggleMaximize") {
    gtk_window_is_maximized(gtk) ? gtk_window_unmaximize(gtk) : gtk_window_maximize(gtk);
    return ok();
  }
  if (operation == "setTitle") {
    if (!args.contains("title") || !args["title"].is_string()) return refused("window.setTitle needs a text `title`");
    gtk_window_set_title(gtk, args["title"].get<std::string>().c_str());
    return ok();
  }
  return refused(concat("window.", operation, " is not available in this build yet"));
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

}  // namespace

void call_service(NativeWindow& window, std::string_view area, std::string_view operation, const nlohmann::json& args,
                  std::function<void(Reply)> done) {
  GtkShell& shell = *window.shell;
  if (area == "app") return done(app_service(shell, operation));
  if (area == "window") return done(window_service(window, operation, args));
  if (area == "webview") return done(webview_service(shell, operation, args));
  done(refused(concat(area, ".", operation, " is not available in this build yet")));
}

}  // namespace hv::linux_shell

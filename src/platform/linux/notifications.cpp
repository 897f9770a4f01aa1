/*
 * Asks the session bus whether a notification service runs or can be started, then answers a
 * permission check or sends a notification on that result. The three operations share
 * service_available, which puts up to two questions to ask_bus, one after the other. The page's
 * answer travels inside the callbacks and is resolved from the main loop, or at once when there is
 * no bus.
 */
#include "platform/linux/notifications.h"

#include "lib/text.h"

namespace hv::linux_shell {
namespace {

constexpr const char* service_name = "org.freedesktop.Notifications";

// The session bus, or null when there is none.
GDBusConnection* session_bus() {
  static GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);  // kept for the whole run
  return bus;
}

// Calls one of the bus's own methods that answers a boolean or a list of names; answers whether the
// notification service is among them.
void ask_bus(const char* method, GVariant* parameters, const char* answer_type, std::function<void(bool)> answer) {
  GDBusConnection* bus = session_bus();
  if (!bus) {
    const GVariantPtr unsent(parameters ? g_variant_ref_sink(parameters) : nullptr);  // a floating one is ours to drop
    return answer(false);
  }
  // A reply of another type than answer_type counts as an error, so the callback gets null and
  // answers false, as it does when the 2000 ms run out.
  g_dbus_connection_call(
      bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, parameters,
      G_VARIANT_TYPE(answer_type), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr,
      [](GObject* source, GAsyncResult* result, gpointer data) {
        std::unique_ptr<std::function<void(bool)>> reply(static_cast<std::function<void(bool)>*>(data));
        GVariantPtr value(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, nullptr));
        bool found = false;
        if (value && g_variant_is_of_type(value.get(), G_VARIANT_TYPE("(b)"))) {
          gboolean owned = FALSE;
          g_variant_get(value.get(), "(b)", &owned);
          found = owned;
        } else if (value) {
          GVariantIter* names = nullptr;
          const char* name = nullptr;
          // This format allocates the iterator, hence the free below; the names it yields are
          // borrowed from the value.
          g_variant_get(value.get(), "(as)", &names);
          while (g_variant_iter_loop(names, "&s", &name)) found = found || std::string_view(name) == service_name;
          g_variant_iter_free(names);
        }
        (*reply)(found);
      },
      new std::function<void(bool)>(std::move(answer)));
}

// Running now, or startable on demand by the bus.
void service_available(std::function<void(bool)> answer) {
  // A running service settles it with one call. The activatable names are asked for only after a
  // no.
  ask_bus("NameHasOwner", g_variant_new("(s)", service_name), "(b)", [answer = std::move(answer)](bool running) {
    if (running) return answer(true);
    ask_bus("ListActivatableNames", nullptr, "(as)", answer);
  });
}

void send(const GtkShell& shell, const std::string& title, const std::string& body, Answer answer) {
  // The replies come after send has returned: title and body are copied in, while shell is held by
  // reference and has to outlive them. std::function needs a copyable callable, which the
  // shared_ptr makes of the answer.
  service_available([&shell, title, body, answer = std::make_shared<Answer>(std::move(answer))](bool available) {
    if (!available) return answer->resolve(nullptr);  // nobody to show it: not the page's problem
    GVariantBuilder actions;
    g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
    GVariantBuilder hints;
    g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
    g_variant_builder_add(&hints, "{sv}", "desktop-entry",
                          g_variant_new_string(shell.config().identity.identifier.c_str()));
    // No callback is given, so the page gets its null without waiting and an error from the
    // service goes unreported. 0 replaces no earlier notification, and -1 leaves the display time
    // to the service. g_variant_new uses up both builders.
    g_dbus_connection_call(session_bus(), service_name, "/org/freedesktop/Notifications", service_name, "Notify",
                           g_variant_new("(susssasa{sv}i)", shell.config().identity.product_name.c_str(), 0u, "",
                                         title.c_str(), body.c_str(), &actions, &hints, -1),
                           G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr, nullptr);
    answer->resolve(nullptr);
  });
}

}  // namespace

void notification_permitted(NativeWindow&, const Args&, Answer answer) {
  service_available(
      [answer = std::make_shared<Answer>(std::move(answer))](bool available) { answer->resolve(available); });
}

void notification_permission(NativeWindow&, const Args&, Answer answer) {
  service_available([answer = std::make_shared<Answer>(std::move(answer))](bool available) {
    answer->resolve(available ? "granted" : "denied");
  });
}

void notify(NativeWindow& window, const Args& args, Answer answer) {
  send(*window.shell, args.text("title"), args.text_or_null("body").value_or(""), std::move(answer));
}

}  // namespace hv::linux_shell

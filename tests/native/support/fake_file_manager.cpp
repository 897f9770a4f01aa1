// A file manager for tests: owns org.freedesktop.FileManager1 on the session bus and prints each call
// it receives as one line, "ShowItems file:///..." or "ShowFolders file:///...". Prints "ready" once
// the name is its own; ends when its standard input closes or it is terminated.
#include <gio/gio.h>
#include <glib-unix.h>

#include <cstdio>

namespace {

// The three methods share one argument signature, an array of URIs and a startup id, so on_call
// can unpack them all with a single format.
constexpr const char* interface_xml = R"(<node>
  <interface name="org.freedesktop.FileManager1">
    <method name="ShowFolders"><arg type="as" name="uris" direction="in"/><arg type="s" name="startupId" direction="in"/></method>
    <method name="ShowItems"><arg type="as" name="uris" direction="in"/><arg type="s" name="startupId" direction="in"/></method>
    <method name="ShowItemProperties"><arg type="as" name="uris" direction="in"/><arg type="s" name="startupId" direction="in"/></method>
  </interface>
</node>)";

void on_call(GDBusConnection*, const char*, const char*, const char*, const char* method, GVariant* parameters,
             GDBusMethodInvocation* invocation, gpointer) {
  GVariantIter* uris = nullptr;
  const char* startup = nullptr;
  // The iterator is a new object that must be freed here, while "&s" only borrows strings that
  // belong to `parameters`, so they are not freed.
  g_variant_get(parameters, "(as&s)", &uris, &startup);
  const char* uri = nullptr;
  while (g_variant_iter_next(uris, "&s", &uri)) std::printf("%s %s\n", method, uri);
  g_variant_iter_free(uris);
  // Output to a pipe is block-buffered. Flushing before the reply means the line is already out
  // when the D-Bus caller gets its answer.
  std::fflush(stdout);
  g_dbus_method_invocation_return_value(invocation, nullptr);
}

const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};

struct State {
  GDBusNodeInfo* info;
  GMainLoop* loop;
};

// Runs once the bus connection exists but before the name is requested, so the object can already
// take calls when on_name prints "ready".
void on_bus(GDBusConnection* connection, const char*, gpointer data) {
  auto* state = static_cast<State*>(data);
  g_dbus_connection_register_object(connection, "/org/freedesktop/FileManager1", state->info->interfaces[0], &vtable,
                                    nullptr, nullptr, nullptr);
}

void on_name(GDBusConnection*, const char*, gpointer) {
  std::printf("ready\n");
  std::fflush(stdout);
}

// Also called when the name was never gained, for example because another process holds it or
// there is no session bus; `connection` is null in the latter case.
void on_lost(GDBusConnection*, const char* name, gpointer data) {
  std::fprintf(stderr, "could not own %s\n", name);
  g_main_loop_quit(static_cast<State*>(data)->loop);
}

gboolean on_input(gint fd, GIOCondition, gpointer loop) {
  char buffer[256];
  // The input's content is discarded; only end of file (0) or an error (-1) ends the loop.
  if (read(fd, buffer, sizeof buffer) <= 0) g_main_loop_quit(static_cast<GMainLoop*>(loop));
  return G_SOURCE_CONTINUE;
}

gboolean on_term(gpointer loop) {
  g_main_loop_quit(static_cast<GMainLoop*>(loop));
  return G_SOURCE_REMOVE;
}

}  // namespace

int main() {
  State state{g_dbus_node_info_new_for_xml(interface_xml, nullptr), g_main_loop_new(nullptr, FALSE)};
  const guint owner = g_bus_own_name(G_BUS_TYPE_SESSION, "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
                                     on_bus, on_name, on_lost, &state, nullptr);
  // A closed pipe may report only a hang-up without readable data, so both conditions are watched.
  g_unix_fd_add(0, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), on_input, state.loop);
  g_unix_signal_add(SIGTERM, on_term, state.loop);
  g_main_loop_run(state.loop);
  g_bus_unown_name(owner);
  g_main_loop_unref(state.loop);
  g_dbus_node_info_unref(state.info);
  return 0;
}

/*
 * Shows a folder, or one selected entry in it, by trying the session bus first and the default
 * handler second. reveal returns nothing on success and an error text only when the last attempt
 * fails too; bus errors are dropped, because they merely lead to the fallback. The calls are
 * synchronous and hold up the calling thread.
 */
#include "platform/linux/file_manager.h"

#include <gio/gio.h>

#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {
namespace {

constexpr const char* bus_name = "org.freedesktop.FileManager1";
constexpr const char* object_path = "/org/freedesktop/FileManager1";
constexpr int call_timeout_ms = 10'000;  // a file manager that is not running is started first

GCharPtr uri_of(const std::filesystem::path& path) {
  GObjectPtr<GFile> file(g_file_new_for_path(path.c_str()));
  return GCharPtr(g_file_get_uri(file.get()));
}

// The file manager interface of freedesktop.org: ShowItems selects files in their folders,
// ShowFolders opens folders.
bool ask_file_manager(const char* method, const char* uri) {
  GError* raw_error = nullptr;
  GObjectPtr<GDBusConnection> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw_error));
  GErrorPtr bus_error(raw_error);
  if (!bus) return false;
  const char* uris[] = {uri, nullptr};
  // A new GVariant is floating and the call below consumes it, so it gets no owner here; one would
  // unref it twice.
  GVariant* arguments = g_variant_new("(^ass)", uris, "");
  raw_error = nullptr;
  const GVariantPtr reply(g_dbus_connection_call_sync(bus.get(), bus_name, object_path, bus_name, method, arguments,
                                                      nullptr, G_DBUS_CALL_FLAGS_NONE, call_timeout_ms, nullptr,
                                                      &raw_error));
  GErrorPtr call_error(raw_error);
  return reply != nullptr;
}

}  // namespace

std::optional<std::string> FileManagerRevealer::reveal(const std::filesystem::path& folder,
                                                       const std::optional<std::filesystem::path>& select) {
  if (select && ask_file_manager("ShowItems", uri_of(*select).get())) return std::nullopt;
  const GCharPtr folder_uri = uri_of(folder);
  // Skipped after a failed ShowItems: a second bus call could wait another ten seconds before the
  // fallback.
  if (!select && ask_file_manager("ShowFolders", folder_uri.get())) return std::nullopt;
  GError* raw_error = nullptr;
  if (g_app_info_launch_default_for_uri(folder_uri.get(), nullptr, &raw_error)) return std::nullopt;
  GErrorPtr error(raw_error);
  return std::string(error ? error->message : "no file manager could show the folder");
}

}  // namespace hv::linux_shell

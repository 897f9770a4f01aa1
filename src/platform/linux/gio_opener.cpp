/*
 * Opens an address with the desktop's default handler. The view is copied into a string first,
 * because GIO needs a null-terminated text; success returns nothing, failure a message.
 */
#include "platform/linux/gio_opener.h"

#include <gio/gio.h>

#include <string>

#include "platform/linux/glib_ptr.h"

namespace hv::linux_shell {

std::optional<std::string> GioOpener::open(std::string_view address) {
  const std::string uri(address);
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) return std::nullopt;
  const GErrorPtr owned(error);
  return owned && owned->message ? std::string(owned->message) : std::string("no program could open the address");
}

}  // namespace hv::linux_shell

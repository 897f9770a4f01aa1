// The two schemes that pages load from: the embedded pages and the local-file scheme.
#pragma once

#include <webkit2/webkit2.h>

#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

inline constexpr const char* page_scheme = "halvanto";
inline constexpr const char* asset_scheme = "asset";

void register_schemes(GtkShell& shell, WebKitWebContext* context);

}  // namespace hv::linux_shell

// What every command handler reaches: the platform's window shell and the runtime. Areas add the
// state they own (the session, the service client) as members.
#pragma once

#include "lib/platform.h"
#include "lib/runtime.h"
#include "lib/window_rules.h"

namespace hv {

struct App {
  WindowShell& shell;
  Runtime& runtime;
  Revealer& revealer;  // the file manager, for `drive_reveal`
  PrefsRebuild prefs{};  // the preferences window waiting for its old one to go
};

}  // namespace hv

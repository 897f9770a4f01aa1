// The Linux window shell (GTK 3 + WebKitGTK 4.1), behind the toolkit-free builder interface.
#pragma once

#include <memory>

#include "app/shell_builder.h"

namespace hv::linux_shell {

// Initialises GTK with the process's arguments. "--automation" lets WebKitGTK's WebDriver drive the
// windows: their web views are then created as automation-controlled.
std::unique_ptr<ShellBuilder> make_builder(int& argc, char**& argv);

}  // namespace hv::linux_shell

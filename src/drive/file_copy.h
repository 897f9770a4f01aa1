// The platform's file copy: a copy-on-write clone where the volume can make one, else the kernel's
// copy, else plain reads and writes.
#pragma once

#include <system_error>

namespace hv::drive {

// Copies everything of the open file `from` into the empty open file `to`, and gives `to` the
// permission bits `mode`. Answers the system's error, or nothing.
std::error_code copy_file_contents(int from, int to, unsigned mode);

}  // namespace hv::drive
